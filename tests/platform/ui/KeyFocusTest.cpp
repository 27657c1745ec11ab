#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiComponents.h"
#include "support/GameTestContext.h"

namespace key_focus_test {
namespace {

using platform::Button;
using platform::ControlEvent;
using platform::KeyFocus;
using platform::RectTransform;
using platform::Scene;
using platform::SceneObject;

/// A menu of three buttons in a column (Top, Middle, Bottom) and one to the
/// right of the middle, on a canvas with the keys' focus; a panel with its own
/// backdrop and a close button marked `back` can be opened over it. Each click
/// is spelt into `clicks`.
struct Menu {
    support::GameTestContext ctx;
    KeyFocus* focus = nullptr;
    SceneObject* panel = nullptr;
    std::string clicks;

    Menu() {
        ctx.Build([&](Scene& s) {
            SceneObject* root = s.CreateObject("Canvas");
            root->AddComponent<platform::Canvas>();
            focus = root->AddComponent<KeyFocus>();
            Add(s, root, "T", {300, 100}, {0, 300});
            Add(s, root, "M", {300, 100}, {0, 0});
            Add(s, root, "B", {300, 100}, {0, -300});
            Add(s, root, "R", {150, 100}, {350, 20});
            panel = s.CreateObject("Panel", root);
            auto* rt = panel->AddComponent<RectTransform>();
            rt->stretch = {1.0f, 1.0f};
            Button* backdrop = Add(s, panel, "d", {1080, 1920}, {0, 0});
            backdrop->focusable = false;
            Add(s, panel, "x", {100, 100}, {400, 800})->back = true;
            Add(s, panel, "y", {200, 100}, {0, 0});
            panel->SetActive(false);
        });
    }
    Button* Add(Scene& s, SceneObject* parent, const std::string& name, glm::vec2 size,
                glm::vec2 at) {
        SceneObject* o = s.CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchor = {0.5f, 0.5f};
        rt->size = size;
        o->localPosition = {at, 0.0f};
        auto* button = o->AddComponent<Button>();
        button->onClick.Add([this, name] { clicks += name; });
        return button;
    }
    void Key(const std::string& name) {
        ctx.engine().input().controls().Push({ControlEvent::Kind::Key, name, 0, true, 0.0f});
        ctx.engine().input().controls().Push({ControlEvent::Kind::Key, name, 0, false, 0.0f});
        ctx.Frames(3);
    }
    std::string Focused() const {
        Button* b = focus->focused();
        return b ? b->object().name() : "-";
    }
};

TEST(KeyFocus, ArrowsWalkToTheNearestButtonShownAndEnterAndEscapeTapAsAFingerWould) {
    struct Step {
        const char* key;  // "tap" is a finger on the screen's corner
        std::string focused;
        std::string clicks;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"the first key only shows the focus, nearest the middle",
         {{"Down", "M", ""},
          {"Down", "B", ""},
          {"Down", "B", ""},
          {"Up", "M", ""},
          {"Up", "T", ""}}},
        {"the first Enter shows, the second presses", {{"Enter", "M", ""}, {"Enter", "M", "M"}}},
        {"right from the middle finds the one beside it",
         {{"Up", "M", ""}, {"Right", "R", ""}, {"Left", "M", ""}, {"Left", "M", ""}}},
        {"an unknown key does nothing", {{"F13", "-", ""}, {"Tab", "-", ""}}},
        {"a touch hides the focus, the next key shows it again",
         {{"Down", "M", ""}, {"tap", "-", ""}, {"Down", "M", ""}, {"Space", "M", "M"}}},
        {"Escape with nothing open to close does nothing", {{"Escape", "-", ""}}},
    };
    for (const Case& c : cases) {
        Menu menu;
        for (const Step& step : c.steps) {
            if (std::string(step.key) == "tap") {
                menu.ctx.Down(5, 5);
                menu.ctx.Up(5, 5);
                menu.ctx.Frames(3);
            } else {
                menu.Key(step.key);
            }
            EXPECT_EQ(menu.Focused(), step.focused) << c.name << ", after " << step.key;
            EXPECT_EQ(menu.clicks, step.clicks) << c.name << ", after " << step.key;
        }
    }
}

TEST(KeyFocus, APanelOpenedOverTheMenuTakesTheFocusAndEscapePressesItsBackButton) {
    Menu menu;
    menu.Key("Down");
    EXPECT_EQ(menu.Focused(), "M");
    menu.panel->SetActive(true);
    menu.ctx.Frames(2);
    // The menu lies under the panel's backdrop, which keys pass by.
    std::vector<std::string> reachable;
    for (Button* b : menu.focus->Reachable()) reachable.push_back(b->object().name());
    EXPECT_EQ(reachable, (std::vector<std::string>{"x", "y"}));
    menu.Key("Down");  // the old focus is covered: it moves into the panel first
    EXPECT_EQ(menu.Focused(), "y");
    menu.Key("Escape");
    EXPECT_EQ(menu.clicks, "x") << "Escape is a tap on the panel's back button";
}

TEST(KeyFocus, APressIsATapOnTheEngineInputThatARecordingHears) {
    Menu menu;
    std::vector<platform::PointerEvent> heard;
    menu.ctx.engine().input().SetListener(
        [&](const platform::PointerEvent& e) { heard.push_back(e); });
    menu.Key("Down");
    menu.Key("Enter");
    menu.ctx.engine().input().SetListener({});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, platform::PointerEvent::Type::Down);
    EXPECT_EQ(heard[1].type, platform::PointerEvent::Type::Up);
    EXPECT_EQ(heard[0].position, glm::vec2(540, 960)) << "the middle button's centre, in pixels";
    EXPECT_EQ(menu.clicks, "M");
    EXPECT_EQ(menu.Focused(), "M") << "its own tap does not hide the focus";
}

TEST(KeyFocus, EnterWhileAFingerIsDownTapsNothingAndLeavesTheFingerDown) {
    Menu menu;
    menu.Key("Down");
    menu.ctx.Down(5, 5);
    menu.ctx.Frames(1);
    menu.Key("Enter");
    EXPECT_EQ(menu.clicks, "");
    EXPECT_TRUE(menu.ctx.engine().input().pointerHeld()) << "the finger is still the player's";
}

TEST(KeyFocus, NearestLooksAheadAndWeighsAStepAsideTwice) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> centres;
        glm::vec2 direction;
        int nearest;
    };
    const Case cases[] = {
        {"none ahead", {{0, -10}, {-5, 0}}, {0, 1}, -1},
        {"straight ahead beats nearer but aside", {{0, 100}, {60, 40}}, {0, 1}, 0},
        {"beside is not ahead", {{100, 0}, {0, 50}}, {0, 1}, 1},
        {"the nearer of two in line", {{0, 200}, {0, 100}}, {0, 1}, 1},
        {"left", {{-100, 5}, {100, 0}}, {-1, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyFocus::Nearest(c.centres, {0, 0}, c.direction), c.nearest) << c.name;
}

}  // namespace
}  // namespace key_focus_test
