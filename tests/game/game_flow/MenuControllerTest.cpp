#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game_flow/MenuController.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace menu_controller_test {
namespace {

using game::MenuController;
using game::ModeEnum;

/// Five groups of two objects each, and the state of all ten as a string of
/// 1 (shown) and 0 (hidden), group by group: start, story, endless, win, lose.
struct MenuFixture {
    support::GameTestContext ctx;
    MenuController menus;
    std::vector<platform::SceneObject*> objects;

    MenuFixture() {
        ctx.Build([this](platform::Scene& s) {
            for (char name = 'a'; name < 'a' + 10; ++name)
                objects.push_back(s.CreateObject(std::string(1, name)));
        });
        auto group = [this](int first) {
            return MenuController::Group{objects[static_cast<size_t>(first)],
                                         objects[static_cast<size_t>(first + 1)]};
        };
        menus.startMenuObjects = group(0);
        menus.levelPlayMenuObjects = group(2);
        menus.endlessPlayMenuObjects = group(4);
        menus.winMenuObjects = group(6);
        menus.loseMenuObjects = group(8);
    }
    void Set(const std::string& state) {
        for (size_t i = 0; i < objects.size(); ++i) objects[i]->SetActive(state[i / 2] == '1');
    }
    std::string Get() const {
        std::string out;
        for (size_t i = 0; i < objects.size(); i += 2) {
            EXPECT_EQ(objects[i]->activeSelf(), objects[i + 1]->activeSelf());
            out += objects[i]->activeSelf() ? '1' : '0';
        }
        return out;
    }
};

TEST(MenuController, EachTransitionShowsAndHidesItsGroupsAndLeavesTheRest) {
    struct Case {
        const char* name;
        std::function<void(MenuController&)> op;
        const char* from;  // groups: start story endless win lose
        const char* to;
    };
    const std::vector<Case> cases = {
        {"Start", [](MenuController& m) { m.Start(); }, "01111", "10001"},
        {"Start keeps lose", [](MenuController& m) { m.Start(); }, "01110", "10000"},
        {"Play story", [](MenuController& m) { m.Play(ModeEnum::Story); }, "10111", "01101"},
        {"Play endless", [](MenuController& m) { m.Play(ModeEnum::Endless); }, "11011", "01101"},
        {"End", [](MenuController& m) { m.End(); }, "11100", "00010"},
        {"Lose story", [](MenuController& m) { m.Lose(ModeEnum::Story); }, "01000", "01001"},
        {"Lose endless", [](MenuController& m) { m.Lose(ModeEnum::Endless); }, "11100", "00010"},
        {"Resume story", [](MenuController& m) { m.ResumeGame(ModeEnum::Story); }, "10011",
         "01010"},
        {"Resume endless", [](MenuController& m) { m.ResumeGame(ModeEnum::Endless); }, "10001",
         "00100"},
        {"Play unknown", [](MenuController& m) { m.Play(static_cast<ModeEnum>(0)); }, "10010",
         "00000"},
        {"Resume unknown", [](MenuController& m) { m.ResumeGame(static_cast<ModeEnum>(9)); },
         "10001", "00000"},
        {"play groups off", [](MenuController& m) { m.DeActivatePlayMenu(); }, "11111", "10011"},
    };
    MenuFixture f;
    for (const Case& c : cases) {
        f.Set(c.from);
        c.op(f.menus);
        EXPECT_EQ(f.Get(), c.to) << c.name;
    }
}

TEST(MenuController, LoseWithAnUnknownModeThrowsAndTouchesNothing) {
    MenuFixture f;
    f.Set("11000");
    try {
        f.menus.Lose(static_cast<ModeEnum>(0));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("mode"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find('0'), std::string::npos);
    }
    EXPECT_EQ(f.Get(), "11000");
}

TEST(MenuController, TheLastStepThatTouchesASharedObjectWins) {
    MenuFixture f;
    platform::SceneObject* shared = f.objects[0];
    f.menus.winMenuObjects.push_back(shared);
    f.menus.Play(ModeEnum::Story);
    EXPECT_FALSE(shared->activeSelf());
    f.menus.End();  // hides start first, then shows win
    EXPECT_TRUE(shared->activeSelf());
    MenuController empty;
    empty.Start();  // empty groups are fine
    empty.Lose(ModeEnum::Story);
}

}  // namespace
}  // namespace menu_controller_test
