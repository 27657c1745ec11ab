#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/UiComponents.h"
#include "support/GameTestContext.h"

namespace ui_test {
namespace {

using platform::Button;
using platform::Canvas;
using platform::Image;
using platform::RectTransform;
using platform::Scene;
using platform::SceneObject;
using platform::TouchPhase;

SceneObject* AddRect(Scene& s, SceneObject* parent, const std::string& name, glm::vec2 anchor,
                     glm::vec2 size, glm::vec2 position, glm::vec2 pivot = {0.5f, 0.5f}) {
    SceneObject* o = s.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchor = anchor;
    rt->size = size;
    rt->pivot = pivot;
    o->localPosition = {position, 0.0f};
    return o;
}

Button* AddButton(Scene& s, SceneObject* parent, const std::string& name, glm::vec2 size,
                  glm::vec2 position) {
    return AddRect(s, parent, name, {0.5f, 0.5f}, size, position)->AddComponent<Button>();
}

/// Spells what the game's touch readers see each frame: B, M, S, E, C or -.
class TouchProbe : public platform::Component {
public:
    SKYPUTT_COMPONENT(TouchProbe)
    std::string seen;
    void Update() override {
        if (input().touchCount() == 0) {
            seen += '-';
            return;
        }
        const char letters[] = {'B', 'M', 'S', 'E', 'C'};
        seen += letters[static_cast<int>(input().GetTouch(0).phase)];
    }
};

/// The default portrait screen with a canvas, a "Play" button in the middle
/// (440..640 x 860..1060) that counts its clicks, and a probe for the game's view.
struct TapFixture {
    support::GameTestContext ctx;
    Canvas* canvas = nullptr;
    Button* play = nullptr;
    TouchProbe* probe = nullptr;
    int clicks = 0;

    TapFixture() {
        ctx.Build([&](Scene& s) {
            SceneObject* root = s.CreateObject("Canvas");
            canvas = root->AddComponent<Canvas>();
            play = AddButton(s, root, "Play", {200, 200}, {0, 0});
            probe = s.CreateObject("Game")->AddComponent<TouchProbe>();
        });
        play->onClick.Add([this] { ++clicks; });
    }
    void Tap(float x, float y) {
        ctx.Down(x, y);
        ctx.Up(x, y);
        ctx.Frames(3);
    }
};

TEST(CanvasFit, TheCanvasCoversTheScreenAndGrowsAlongItsLongerSide) {
    struct Case {
        const char* name;
        glm::ivec2 screen;
        float scale;
        glm::vec2 size;  // of the canvas, canvas units
    };
    const Case cases[] = {
        {"exact", {1080, 1920}, 1.0f, {1080, 1920}},
        {"exact, half size", {540, 960}, 0.5f, {1080, 1920}},
        {"19.5:9: taller, as wide", {1080, 2340}, 1.0f, {1080, 2340}},
        {"20:9 at half size", {540, 1200}, 0.5f, {1080, 2400}},
        {"tablet: wider, as tall", {1440, 1920}, 1.0f, {1440, 1920}},
        {"landscape", {1920, 1080}, 0.5625f, {3413.33f, 1920}},
    };
    TapFixture f;
    for (const auto& c : cases) {
        f.ctx.engine().input().SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(f.canvas->ScreenScale(), c.scale) << c.name;
        EXPECT_NEAR(f.canvas->Size().x, c.size.x, 0.01f) << c.name;
        EXPECT_NEAR(f.canvas->Size().y, c.size.y, 0.01f) << c.name;
        EXPECT_EQ(f.canvas->ScreenRect().min, glm::vec2(0, 0)) << c.name;
        EXPECT_EQ(f.canvas->ScreenRect().size, glm::vec2(c.screen)) << c.name;
        glm::vec2 far = f.canvas->ScreenToCanvas(glm::vec2(c.screen));
        EXPECT_NEAR(far.x, c.size.x, 0.01f) << c.name;
        EXPECT_NEAR(far.y, c.size.y, 0.01f) << c.name;
        glm::vec2 screenPoint{0.3f * c.screen.x, 0.7f * c.screen.y};
        glm::vec2 back = f.canvas->CanvasToScreen(f.canvas->ScreenToCanvas(screenPoint));
        EXPECT_NEAR(back.x, screenPoint.x, 1e-3f) << c.name;
        EXPECT_NEAR(back.y, screenPoint.y, 1e-3f) << c.name;
        // The middle button stays under the middle of any screen.
        EXPECT_EQ(f.canvas->HitTest(f.canvas->ScreenToCanvas(glm::vec2(c.screen) * 0.5f)), f.play)
            << c.name;
    }
}

TEST(CanvasFit, ATapOnAWideScreenFindsTheButtonInTheMiddleColumn) {
    TapFixture f;
    f.ctx.engine().input().SetScreenSize({1920, 1080});
    // The canvas reaches the screen's edges: nothing there but the game's view.
    EXPECT_EQ(f.canvas->HitTest(f.canvas->ScreenToCanvas({100, 540})), nullptr);
    f.Tap(100, 540);
    EXPECT_EQ(f.clicks, 0);
    f.Tap(960, 540);
    EXPECT_EQ(f.clicks, 1);
}

TEST(CanvasFit, TheSafeAreaIsTheScreenLessItsInsetsInCanvasUnits) {
    struct Case {
        const char* name;
        glm::ivec2 screen;
        platform::ScreenInsets insets;  // screen pixels
        glm::vec2 min, size;            // of the safe area, canvas units
    };
    const Case cases[] = {
        {"none", {1080, 2340}, {}, {0, 0}, {1080, 2340}},
        {"notch and home bar", {1080, 2340}, {141, 102, 0, 0}, {0, 102}, {1080, 2097}},
        {"the same at a third of the pixels", {360, 780}, {47, 34, 0, 0}, {0, 102}, {1080, 2097}},
        {"landscape: the notch at the side",
         {2340, 1080},
         {0, 63, 141, 141},
         {250.67f, 112},
         {3658.67f, 1808}},
        {"insets past each other leave nothing",
         {1080, 1920},
         {1500, 1500, 0, 0},
         {0, 1500},
         {1080, 0}},
        {"a negative inset counts as none", {1080, 1920}, {-50, 0, 0, 0}, {0, 0}, {1080, 1920}},
    };
    TapFixture f;
    for (const auto& c : cases) {
        f.ctx.engine().input().SetScreenSize(c.screen);
        f.ctx.engine().input().SetSafeArea(c.insets);
        platform::UiRect safe = f.canvas->SafeRect();
        EXPECT_NEAR(safe.min.x, c.min.x, 0.01f) << c.name;
        EXPECT_NEAR(safe.min.y, c.min.y, 0.01f) << c.name;
        EXPECT_NEAR(safe.size.x, c.size.x, 0.01f) << c.name;
        EXPECT_NEAR(safe.size.y, c.size.y, 0.01f) << c.name;
    }
}

TEST(RectTransformLayout, PanelsStretchAndTheirEdgeItemsHoldInsideTheSafeArea) {
    support::GameTestContext ctx;
    ctx.Build([](Scene& s) {
        SceneObject* root = s.CreateObject("Canvas");
        root->AddComponent<Canvas>();
        SceneObject* panel = AddRect(s, root, "Panel", {0.5f, 0.5f}, {0, 0}, {0, 0});
        panel->GetComponent<RectTransform>()->stretch = {1, 1};
        // Held under the top and above the bottom of the safe area.
        AddRect(s, panel, "Home", {0.5f, 1}, {130, 130}, {-440, -120})
            ->GetComponent<RectTransform>()
            ->safeArea = true;
        AddRect(s, panel, "Bar", {0.5f, 0}, {700, 44}, {0, 100})
            ->GetComponent<RectTransform>()
            ->safeArea = true;
        // The same at the top, but free of the safe area: it goes under the notch.
        AddRect(s, panel, "Free", {0.5f, 1}, {100, 100}, {0, -40});
        // In the middle: stays with the middle of the screen.
        AddRect(s, panel, "Middle", {0.5f, 0.5f}, {640, 180}, {0, 60});
        // Half the panel's height less 120 from the top: a band that grows with the screen.
        SceneObject* band = AddRect(s, panel, "Band", {0.5f, 1}, {0, -120}, {0, 0}, {0.5f, 1});
        band->GetComponent<RectTransform>()->stretch = {1, 0.5f};
        // A stretched rectangle that is scaled: the scale is the object's, its text is not larger.
        SceneObject* half = AddRect(s, panel, "Half", {0.5f, 0.5f}, {0, 0}, {0, 0});
        half->GetComponent<RectTransform>()->stretch = {1, 1};
        half->localScale = {0.5f, 0.5f, 1};
    });
    struct Screen {
        const char* name;
        glm::ivec2 size;
        platform::ScreenInsets insets;
    };
    struct Expect {
        const char* path;
        glm::vec2 min, size;
    };
    struct Case {
        Screen screen;
        std::vector<Expect> rects;
    };
    const Case cases[] = {
        // The reference screen lays out as a panel of 1080 x 1920 did.
        {{"9:16", {1080, 1920}, {}},
         {{"Canvas/Panel", {0, 0}, {1080, 1920}},
          {"Canvas/Panel/Home", {35, 1735}, {130, 130}},
          {"Canvas/Panel/Bar", {190, 78}, {700, 44}},
          {"Canvas/Panel/Free", {490, 1830}, {100, 100}},
          {"Canvas/Panel/Middle", {220, 930}, {640, 180}},
          {"Canvas/Panel/Band", {0, 1080}, {1080, 840}},
          {"Canvas/Panel/Half", {270, 480}, {540, 960}}}},
        {{"19.5:9", {1080, 2340}, {}},
         {{"Canvas/Panel", {0, 0}, {1080, 2340}},
          {"Canvas/Panel/Home", {35, 2155}, {130, 130}},
          {"Canvas/Panel/Bar", {190, 78}, {700, 44}},
          {"Canvas/Panel/Middle", {220, 1140}, {640, 180}},
          {"Canvas/Panel/Band", {0, 1290}, {1080, 1050}}}},
        {{"19.5:9 with a notch and a home bar", {1080, 2340}, {141, 102, 0, 0}},
         {{"Canvas/Panel", {0, 0}, {1080, 2340}},
          {"Canvas/Panel/Home", {35, 2014}, {130, 130}},
          {"Canvas/Panel/Bar", {190, 180}, {700, 44}},
          {"Canvas/Panel/Free", {490, 2250}, {100, 100}},
          {"Canvas/Panel/Middle", {220, 1140}, {640, 180}}}},
        // Wider than 9:16: a column of the reference's width in the middle.
        {{"tablet", {1440, 1920}, {}},
         {{"Canvas/Panel", {0, 0}, {1440, 1920}},
          {"Canvas/Panel/Home", {215, 1735}, {130, 130}},
          {"Canvas/Panel/Middle", {400, 930}, {640, 180}}}},
    };
    for (const auto& c : cases) {
        ctx.engine().input().SetScreenSize(c.screen.size);
        ctx.engine().input().SetSafeArea(c.screen.insets);
        for (const auto& e : c.rects) {
            auto* rt = ctx.scene().Find(e.path)->GetComponent<RectTransform>();
            platform::UiRect r = rt->CanvasRect();
            EXPECT_NEAR(r.min.x, e.min.x, 0.01f) << c.screen.name << " " << e.path;
            EXPECT_NEAR(r.min.y, e.min.y, 0.01f) << c.screen.name << " " << e.path;
            EXPECT_NEAR(r.size.x, e.size.x, 0.01f) << c.screen.name << " " << e.path;
            EXPECT_NEAR(r.size.y, e.size.y, 0.01f) << c.screen.name << " " << e.path;
        }
    }
    EXPECT_EQ(ctx.scene().Find("Canvas/Panel/Half")->GetComponent<RectTransform>()->CanvasScale(),
              glm::vec2(0.5f, 0.5f));
}

TEST(RectTransformLayout, AnchorsPivotsAndScalesNest) {
    support::GameTestContext ctx;
    ctx.Build([](Scene& s) {
        SceneObject* root = s.CreateObject("Canvas");
        root->AddComponent<Canvas>();
        // Hung from the top-left corner.
        SceneObject* panel = AddRect(s, root, "Panel", {0, 1}, {500, 400}, {20, -30}, {0, 1});
        // No rectangle of its own: it passes the panel's through, with its scale.
        SceneObject* group = s.CreateObject("Group", panel);
        group->localScale = {2, 2, 1};
        group->localPosition = {999, 999, 0};  // ignored: it has no rectangle
        AddRect(s, group, "Badge", {1, 0}, {50, 40}, {-10, 10}, {1, 0});
        SceneObject* scaled = AddRect(s, root, "Scaled", {0.5f, 0.5f}, {200, 100}, {100, 0});
        scaled->localScale = {0.5f, 0.5f, 1};
        AddRect(s, scaled, "Inner", {0, 0}, {40, 40}, {10, 10}, {0, 0});
    });
    struct Case {
        const char* path;
        glm::vec2 min;
        glm::vec2 size;
    };
    const Case cases[] = {
        {"Canvas/Panel", {20, 1490}, {500, 400}},
        // The panel's lower-right corner is (520, 1490); the offset and size are doubled.
        {"Canvas/Panel/Group/Badge", {400, 1510}, {100, 80}},
        // Its own scale shrinks its size around the anchored point, not its offset.
        {"Canvas/Scaled", {590, 935}, {100, 50}},
        // The parent's scale shrinks the child's offset and size alike.
        {"Canvas/Scaled/Inner", {595, 940}, {20, 20}},
    };
    for (const auto& c : cases) {
        platform::UiRect r = ctx.scene().Find(c.path)->GetComponent<RectTransform>()->CanvasRect();
        EXPECT_EQ(r.min, c.min) << c.path;
        EXPECT_EQ(r.size, c.size) << c.path;
    }
}

TEST(RectTransformLayout, AnchoredPositionIsTheLocalPosition) {
    support::GameTestContext ctx;
    RectTransform* rt = nullptr;
    ctx.Build([&](Scene& s) {
        SceneObject* o = s.CreateObject("Label");
        o->localPosition = {1, 2, 3};
        rt = o->AddComponent<RectTransform>();
    });
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(1, 2));
    rt->SetAnchoredPosition({-40, 60});
    EXPECT_EQ(rt->object().localPosition, glm::vec3(-40, 60, 3));
}

TEST(CanvasHitTest, TopmostActiveInteractableButtonWins) {
    support::GameTestContext ctx;
    Canvas* canvas = nullptr;
    ctx.Build([&](Scene& s) {
        SceneObject* root = s.CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
        AddButton(s, root, "Back", {600, 600}, {0, 0});       // 240..840 x 660..1260
        AddButton(s, root, "Front", {400, 400}, {200, 200});  // 540..940 x 960..1360
        AddButton(s, root, "Hidden", {200, 200}, {0, 0})->object().SetActive(false);
        AddButton(s, root, "Greyed", {200, 200}, {-200, -200})->interactable =
            false;                                                            // 240..440 x 660..860
        AddButton(s, root, "Off", {100, 100}, {-400, 0})->SetEnabled(false);  // 90..190 x 910..1010
        SceneObject* panel = AddRect(s, root, "Panel", {0, 0}, {400, 400}, {0, 0}, {0, 0});
        panel->localScale = {0.5f, 0.5f, 1};
        SceneObject* corner =
            AddRect(s, panel, "Small", {1, 1}, {100, 100}, {0, 0}, {1, 1});  // 150..200
        corner->AddComponent<Button>();
        SceneObject* closed = s.CreateObject("Closed", root);
        AddButton(s, closed, "Everywhere", {1080, 1920}, {0, 0});
        closed->SetActive(false);
    });
    struct Case {
        glm::vec2 point;
        const char* hit;  // null: nothing
    };
    const Case cases[] = {
        {{700, 1100}, "Front"},                        // overlap: the later one is on top
        {{900, 1300}, "Front"}, {{300, 700}, "Back"},  // a greyed-out button lets the tap through
        {{500, 900}, "Back"},                          // so does a hidden one
        {{240, 660}, "Back"},                          // edges count
        {{150, 950}, nullptr},                         // a disabled button is not there
        {{175, 175}, "Small"},                         // scaled with its panel
        {{120, 120}, nullptr},                         // where it would be unscaled
        {{1000, 100}, nullptr},
    };
    for (const auto& c : cases) {
        Button* hit = canvas->HitTest(c.point);
        std::string name = hit ? hit->object().name() : "nothing";
        EXPECT_EQ(name, c.hit ? c.hit : "nothing") << c.point.x << "," << c.point.y;
    }
}

TEST(ButtonTap, TouchBeginningOnAButtonClicksOnReleaseAndStaysFromTheGame) {
    TapFixture f;
    f.ctx.Down(540, 960);
    f.ctx.Frames(1);
    EXPECT_TRUE(f.play->pressed());
    EXPECT_EQ(f.play->CurrentTint(), f.play->pressedColor);
    EXPECT_EQ(f.canvas->pressedButton(), f.play);
    EXPECT_EQ(f.clicks, 0);  // not before the release

    f.ctx.Move(560, 1000);
    f.ctx.Up(560, 1000);
    f.ctx.Frames(2);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_FALSE(f.play->pressed());
    EXPECT_EQ(f.play->CurrentTint(), f.play->normalColor);
    EXPECT_EQ(f.probe->seen, "---");
}

TEST(ButtonTap, TouchBeginningOffTheButtonsReachesTheGame) {
    TapFixture f;
    f.ctx.Down(100, 100);
    f.ctx.Frames(1);
    f.ctx.Move(540, 960);  // sliding over a button afterwards changes nothing
    f.ctx.Frames(2);
    f.ctx.Up(540, 960);
    f.ctx.Frames(2);
    EXPECT_EQ(f.probe->seen, "BMSE-");
    EXPECT_EQ(f.clicks, 0);
    EXPECT_FALSE(f.play->pressed());
}

TEST(ButtonTap, OnlyAReleaseOnTheStillClickableButtonClicks) {
    struct Case {
        const char* name;
        std::function<void(TapFixture&)> whileHeld;
        glm::vec2 release;
        int clicks;
    };
    const Case cases[] = {
        {"released on it", [](TapFixture&) {}, {540, 960}, 1},
        {"released off it", [](TapFixture& f) { f.ctx.Move(100, 100); }, {100, 100}, 0},
        {"slid off and back on", [](TapFixture& f) { f.ctx.Move(100, 100); }, {600, 1000}, 1},
        {"cancelled", [](TapFixture& f) { f.ctx.Cancel(); }, {540, 960}, 0},
        {"greyed out meanwhile",
         [](TapFixture& f) { f.play->interactable = false; },
         {540, 960},
         0},
        {"hidden meanwhile",
         [](TapFixture& f) { f.play->object().SetActive(false); },
         {540, 960},
         0},
        {"hidden and shown again",
         [](TapFixture& f) {
             f.play->object().SetActive(false);
             f.play->object().SetActive(true);
         },
         {540, 960},
         0},
    };
    for (const auto& c : cases) {
        TapFixture f;
        f.ctx.Down(540, 960);
        f.ctx.Frames(1);
        c.whileHeld(f);
        f.ctx.Frames(1);
        f.ctx.Up(c.release.x, c.release.y);
        f.ctx.Frames(2);
        EXPECT_EQ(f.clicks, c.clicks) << c.name;
        EXPECT_EQ(f.probe->seen, "----") << c.name;  // the game never saw the touch
        EXPECT_EQ(f.canvas->pressedButton(), nullptr) << c.name;
    }
}

TEST(ButtonTap, PressedLookFollowsTheFingerOnAndOff) {
    TapFixture f;
    f.ctx.Down(540, 960);
    f.ctx.Move(100, 100);  // merged into the down's frame
    f.ctx.Frames(1);
    EXPECT_FALSE(f.play->pressed());
    EXPECT_EQ(f.canvas->pressedButton(), f.play);  // still the touch's button
    f.ctx.Move(540, 960);
    f.ctx.Frames(1);
    EXPECT_TRUE(f.play->pressed());
}

TEST(ButtonTap, FailingHandlerIsLoggedAndTheFrameGoesOn) {
    TapFixture f;
    f.ctx.ExpectErrorLog("Button on /Canvas/Play (onClick): no such level");
    f.play->onClick.Add([] { throw std::runtime_error("no such level"); });
    f.Tap(540, 960);
    EXPECT_EQ(f.clicks, 1);  // the handler before it ran
    ASSERT_EQ(f.ctx.Errors().size(), 1u);
    EXPECT_NE(f.ctx.Errors()[0].find("/Canvas/Play"), std::string::npos);
    EXPECT_NE(f.ctx.Errors()[0].find("no such level"), std::string::npos);
    EXPECT_EQ(f.probe->seen, "---");  // every frame's updates ran

    f.Tap(540, 960);  // and the button still works
    EXPECT_EQ(f.clicks, 2);
}

TEST(ButtonTap, DisabledCanvasLeavesTouchesToTheGame) {
    TapFixture f;
    f.canvas->SetEnabled(false);
    EXPECT_EQ(f.ctx.engine().input().capture(), nullptr);
    f.Tap(540, 960);
    EXPECT_EQ(f.clicks, 0);
    EXPECT_EQ(f.probe->seen, "BE-");

    f.canvas->SetEnabled(true);
    f.Tap(540, 960);
    EXPECT_EQ(f.clicks, 1);
}

TEST(ButtonTap, ReloadedSceneTakesTapsWithItsNewCanvas) {
    TapFixture f;
    f.ctx.Down(540, 960);
    f.ctx.Frames(1);
    f.ctx.engine().LoadScene();  // the old canvas goes with a touch still on its button
    f.ctx.Frames(1);
    ASSERT_EQ(f.ctx.engine().sceneLoads(), 2);
    EXPECT_EQ(f.ctx.engine().input().capture(), f.canvas);  // the builder set the fresh ones

    int clicks = 0;
    f.play->onClick.Add([&] { ++clicks; });
    f.ctx.Up(540, 960);  // the old touch's end clicks nothing
    f.ctx.Frames(1);
    EXPECT_EQ(clicks, 0);
    f.Tap(540, 960);
    EXPECT_EQ(clicks, 1);
}

TEST(ButtonLook, TintPrefersDisabledThenPressedThenSelected) {
    struct Case {
        bool interactable, pressed, selected;
        glm::vec4 Button::*tint;
    };
    const Case cases[] = {
        {false, true, true, &Button::disabledColor},   {true, true, true, &Button::pressedColor},
        {true, false, true, &Button::selectedColor},   {true, false, false, &Button::normalColor},
        {false, false, false, &Button::disabledColor},
    };
    for (const auto& c : cases) {
        TapFixture f;
        f.play->selected = c.selected;
        if (c.pressed) {
            f.ctx.Down(540, 960);
            f.ctx.Frames(1);
        }
        f.play->interactable = c.interactable;
        EXPECT_EQ(f.play->CurrentTint(), f.play->*c.tint)
            << c.interactable << c.pressed << c.selected;
    }
}

TEST(ButtonClick, RaisesOnlyWhenATapWould) {
    TapFixture f;
    f.play->Click();
    EXPECT_EQ(f.clicks, 1);
    f.play->interactable = false;
    f.play->Click();
    f.play->interactable = true;
    f.play->object().SetActive(false);
    f.play->Click();
    EXPECT_EQ(f.clicks, 1);

    f.play->object().SetActive(true);
    f.ctx.ExpectErrorLog("Button on /Canvas/Play (onClick): broken");
    f.play->onClick.Add([] { throw std::runtime_error("broken"); });
    f.play->Click();  // logged, not thrown
    EXPECT_EQ(f.clicks, 2);
    EXPECT_EQ(f.ctx.Errors().size(), 1u);
}

TEST(UiImage, FillAmountStaysWithinZeroAndOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {0.0f, 0.0f},  {1.0f, 1.0f},
                                             {1.7f, 1.0f},   {-0.3f, 0.0f}, {inf, 1.0f},
                                             {-inf, 0.0f},   {nan, 0.0f}};
    support::GameTestContext ctx;
    Image* bar = nullptr;
    ctx.Build([&](Scene& s) { bar = s.CreateObject("Bar")->AddComponent<Image>(); });
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    for (auto [given, kept] : cases) {
        bar->SetFillAmount(given);
        EXPECT_FLOAT_EQ(bar->fillAmount(), kept) << given;
    }
}

TEST(CanvasHitTest, AButtonShrunkToNothingIsNotHitEvenOnItsCentre) {
    support::GameTestContext ctx;
    Canvas* canvas = nullptr;
    Button* shrunk = nullptr;
    ctx.Build([&](Scene& s) {
        SceneObject* root = s.CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
        AddButton(s, root, "Under", {600, 600}, {0, 0});
        shrunk = AddButton(s, root, "Shrunk", {200, 200}, {0, 0});  // centred on 540, 960
    });
    struct Case {
        glm::vec3 scale;
        const char* hit;
    };
    for (Case c : {Case{{0, 0, 0}, "Under"}, Case{{0, 1, 1}, "Under"}, Case{{1, 0, 1}, "Under"},
                   Case{{0.5f, 0.5f, 1}, "Shrunk"}}) {
        shrunk->object().localScale = c.scale;
        Button* hit = canvas->HitTest({540, 960});
        EXPECT_EQ(hit ? hit->object().name() : "nothing", c.hit) << c.scale.x << "," << c.scale.y;
    }
}

}  // namespace
}  // namespace ui_test
