#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "game/panels_audio/LosePanel.h"
#include "game/panels_audio/SettingsAnimation.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiComponents.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace panels_test {
namespace {

/// The lose panel as the game authors it: pictures at scale 0, the backdrop
/// and the no-thanks button see-through, the countdown numbers at height 250.
constexpr const char* kLoseScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "Canvas"}],
  "children": [{"name": "Lose", "components": [{"type": "RectTransform", "size": [1080, 1920]},
      {"type": "LosePanel", "backPanel": "Back", "tryAgain": "Title", "noThanks": "Panel/No",
       "noThanksPanel": "Panel", "numbers": ["N3", "N2", "N1"], "Alive": "Alive"}],
    "children": [
      {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [0.1, 0.2, 0.3, 0]}]},
      {"name": "N3", "position": [0, 250, 0], "scale": [0, 0, 0], "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "N2", "position": [0, 250, 0], "scale": [0, 0, 0], "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "N1", "position": [0, 250, 0], "scale": [0, 0, 0], "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "Title", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "Alive", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "Panel", "components": [{"type": "RectTransform", "size": [800, 440]}, {"type": "Image"}],
       "children": [{"name": "No", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [0.4, 0.5, 0.6, 0]}]}]}
    ]}]}]})";

struct LoseFixture {
    support::GameTestContext ctx;
    LoseFixture() {
        support::LoadSceneJson(ctx, kLoseScene);
        ctx.Frames(1);  // the panel starts: time 0 of its timeline
    }
    platform::SceneObject& At(const std::string& path) {
        // The path is relative to the panel and must name an existing object, since the result is
        // dereferenced.
        return *ctx.scene().Find("/Canvas/Lose/" + path);
    }
    // Reading x alone is enough as long as the pictures scale evenly on all axes.
    float Scale(const std::string& path) { return At(path).localScale.x; }
    glm::vec4 Color(const std::string& path) {
        return At(path).GetComponent<platform::Image>()->color;
    }
    /// Runs on until `seconds` after the panel started.
    void Until(double seconds) {
        while (ctx.engine().time().time < seconds + 1.0 / 60.0 - 1e-6) ctx.Frames(1);
    }
};

TEST(LosePanel, TheEntrancePlaysItsTimeline) {
    LoseFixture f;
    // Expected values at one moment. A scale of -1 marks an object that is shown but still moving,
    // which is checked against a range instead of a number.
    struct Instant {
        double at;
        float alive;        // revive button scale
        float numbers[3];   // scales of the three countdown numbers
        float backAlpha;    // backdrop alpha (its own colour kept)
        float panelHeight;  // height of the no-thanks panel
    };
    // The revive pulse runs from 1.1 s between 1 and 1.2; at 3.3 s it shrinks
    // over 2 s, and its end sets the panel growing from 440 to 1200 over 4 s.
    const Instant instants[] = {
        {0.8, -1.0f, {-1.0f, 0.0f, 0.0f}, 0.2f, 440.0f},
        {2.0, -1.0f, {-1.0f, -1.0f, 0.0f}, 0.5f, 440.0f},
        {4.3, 0.52f, {0.0f, 0.0f, -1.0f}, 0.5f, 440.0f},
        {7.3, 0.0f, {0.0f, 0.0f, 0.0f}, 0.5f, 820.0f},
        {9.5, 0.0f, {0.0f, 0.0f, 0.0f}, 0.5f, 1200.0f},
    };
    for (const Instant& i : instants) {
        // Until aims one frame past the given moment, because the frame run by the fixture is time
        // 0 of the timeline and has already moved the clock. Its 1e-6 keeps rounding from adding a
        // frame too many.
        f.Until(i.at);
        SCOPED_TRACE(testing::Message() << "at " << i.at << " s");
        if (i.alive >= 0.0f) {
            // At 4.3 s half of the 2 s shrink is over: 0.52 is half of about 1.04, a size the
            // pulse between 1 and 1.2 can have when the shrink begins.
            EXPECT_NEAR(f.Scale("Alive"), i.alive, 0.05f);
        } else {
            EXPECT_GT(f.Scale("Alive"), 0.9f);  // popped in and pulsing
            EXPECT_LT(f.Scale("Alive"), 1.25f);
        }
        // Index 0 is the number shown first, so the countdown reads 3, 2, 1.
        const char* names[] = {"N3", "N2", "N1"};
        for (int n = 0; n < 3; ++n) {
            if (i.numbers[n] >= 0.0f)
                EXPECT_NEAR(f.Scale(names[n]), i.numbers[n], 0.02f) << names[n];
            else
                EXPECT_GT(f.Scale(names[n]), 0.5f) << names[n] << " is showing";
        }
        EXPECT_NEAR(f.Color("Back").a, i.backAlpha, 0.02f);
        // The fade may change alpha only. The other three channels must stay exactly as authored.
        EXPECT_EQ(glm::vec3(f.Color("Back")), glm::vec3(0.1f, 0.2f, 0.3f));
        // The shrink ends at 3.3 + 2 = 5.3 s and the growth starts there. At 7.3 s half of its 4 s
        // are over and the height is halfway, 440 + 760 / 2 = 820; at 9.5 s it has been finished
        // for 0.2 s.
        EXPECT_NEAR(f.At("Panel").GetComponent<platform::RectTransform>()->size.y, i.panelHeight,
                    5.0f);
        EXPECT_EQ(f.At("Panel").GetComponent<platform::RectTransform>()->size.x, 800.0f);
    }
    // Button and title are read only after the last moment, when their entrances are long over.
    // Both started from 0.
    EXPECT_NEAR(f.Color("Panel/No").a, 1.0f, 1e-4f);
    EXPECT_NEAR(f.Scale("Title"), 1.0f, 1e-4f);
    EXPECT_TRUE(f.ctx.Errors().empty()) << f.ctx.Errors().front();
}

TEST(LosePanel, EachNumberPopsRisesAndShrinksOneSecondAfterTheLast) {
    LoseFixture f;
    // Number i grows from i + 0.3 s, rises 400 from i + 1.3 s and shrinks from i + 1.6 s.
    struct Probe {
        int number;
        double at;
        float scaleAtLeast, scaleAtMost, y;
    };
    // Number 0 stands at full size at 1.2 s, still at height 250. By 2.4 s it has risen to 250 +
    // 400 = 650 and is partly shrunk, and at 2.7 s it is gone. Number 1 does the same a second
    // later: full at 2.2 s, gone at 3.7 s.
    const Probe probes[] = {
        {0, 0.25, 0.0f, 0.0f, 250.0f}, {0, 1.2, 0.98f, 1.1f, 250.0f}, {1, 1.2, 0.0f, 0.0f, 250.0f},
        {1, 2.2, 0.98f, 1.1f, 250.0f}, {0, 2.4, 0.6f, 0.9f, 650.0f},  {0, 2.7, 0.0f, 0.0f, 650.0f},
        {2, 3.2, 0.98f, 1.1f, 250.0f}, {1, 3.7, 0.0f, 0.0f, 650.0f},  {2, 4.7, 0.0f, 0.0f, 650.0f},
    };
    for (const Probe& p : probes) {
        f.Until(p.at);
        // Turns the index into the object's name: 0 is N3, 1 is N2 and 2 is N1.
        const std::string name = "N" + std::to_string(3 - p.number);
        SCOPED_TRACE(testing::Message() << name << " at " << p.at << " s");
        // The upper bound of 1.1 leaves room for the pop to overshoot 1, and the extra 1e-4
        // absorbs rounding where both bounds are 0.
        EXPECT_GE(f.Scale(name), p.scaleAtLeast - 1e-4f);
        EXPECT_LE(f.Scale(name), p.scaleAtMost + 1e-4f);
        EXPECT_NEAR(f.At(name).localPosition.y, p.y, 1.0f);
    }
}

// The closed state: a 100 by 100 button, the backdrop inactive and the music switch at scale 0. No
// vibration switch is named, so the pop-out makes room for one switch only.
constexpr const char* kSettingsScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Back", "active": false, "components": [{"type": "RectTransform"}]},
    {"name": "Settings", "components": [{"type": "RectTransform", "size": [100, 100]},
        {"type": "SettingsAnimation", "Back": "../Back", "music": "Music"}],
     "children": [{"name": "Music", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]}]}
  ]}]})";

/// The same pop-out with the vibration switch below the music switch.
constexpr const char* kTwoSwitchScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Back", "active": false, "components": [{"type": "RectTransform"}]},
    {"name": "Settings", "components": [{"type": "RectTransform", "size": [100, 100]},
        {"type": "SettingsAnimation", "Back": "../Back", "music": "Music", "vibration": "Vibration"}],
     "children": [{"name": "Music", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
                  {"name": "Vibration", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]}]}
  ]}]})";

/// The shipped pop-out: music, sound effects and vibration.
constexpr const char* kThreeSwitchScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Back", "active": false, "components": [{"type": "RectTransform"}]},
    {"name": "Settings", "components": [{"type": "RectTransform", "size": [100, 100]},
        {"type": "SettingsAnimation", "Back": "../Back", "music": "Music", "effects": "Effects",
         "vibration": "Vibration"}],
     "children": [{"name": "Music", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
                  {"name": "Effects", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
                  {"name": "Vibration", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]}]}
  ]}]})";

/// Every switch the shipped pop-out has: music, effects, vibration and the drag's sensitivity.
constexpr const char* kFourSwitchScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Back", "active": false, "components": [{"type": "RectTransform"}]},
    {"name": "Settings", "components": [{"type": "RectTransform", "size": [100, 100]},
        {"type": "SettingsAnimation", "Back": "../Back", "music": "Music", "effects": "Effects",
         "vibration": "Vibration", "sensitivity": "Sensitivity"}],
     "children": [{"name": "Music", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
                  {"name": "Effects", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
                  {"name": "Vibration", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
                  {"name": "Sensitivity", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]}]}
  ]}]})";

/// With the reduce-motion switch below the drag's sensitivity: the shipped pop-out.
constexpr const char* kFiveSwitchScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Back", "active": false, "components": [{"type": "RectTransform"}]},
    {"name": "Settings", "components": [{"type": "RectTransform", "size": [100, 100]},
        {"type": "SettingsAnimation", "Back": "../Back", "music": "Music", "effects": "Effects",
         "vibration": "Vibration", "sensitivity": "Sensitivity", "motion": "Motion"}],
     "children": [{"name": "Music", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
                  {"name": "Effects", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
                  {"name": "Vibration", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
                  {"name": "Sensitivity", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]},
                  {"name": "Motion", "scale": [0, 0, 0], "components": [{"type": "RectTransform"}]}]}
  ]}]})";

struct SettingsFixture {
    support::GameTestContext ctx;
    game::SettingsAnimation* settings = nullptr;
    explicit SettingsFixture(const char* scene = kSettingsScene) {
        support::LoadSceneJson(ctx, scene);
        // The component has to start before a test calls Play.
        ctx.Frames(1);
        settings = ctx.Find<game::SettingsAnimation>();
    }
    bool BackShown() { return ctx.scene().Find("/Canvas/Back")->activeSelf(); }
    glm::vec2 Size() { return settings->object().GetComponent<platform::RectTransform>()->size; }
    float MusicScale() { return ctx.scene().Find("/Canvas/Settings/Music")->localScale.x; }
};

TEST(SettingsAnimation, APressOpensThePopOutAndTheNextClosesIt) {
    SettingsFixture f;
    EXPECT_FALSE(f.settings->opened);
    f.settings->Play();
    EXPECT_TRUE(f.settings->opened);
    EXPECT_TRUE(f.BackShown()) << "shown at once";
    // By 0.45 s the unfolding must be over, since the height of 200 and the scale of 1 are
    // compared exactly.
    f.ctx.Simulate(0.45);
    EXPECT_EQ(f.Size(), glm::vec2(100, 200));
    EXPECT_EQ(f.MusicScale(), 1.0f);
    f.settings->Play();
    EXPECT_FALSE(f.settings->opened);
    // The fold lasts 0.4 s, so the backdrop is probed on both sides of its end: at 0.3 s it is
    // still there, at 0.45 s it is gone.
    f.ctx.Simulate(0.3);
    EXPECT_TRUE(f.BackShown()) << "until the fold ends";
    f.ctx.Simulate(0.15);
    EXPECT_FALSE(f.BackShown());
    EXPECT_EQ(f.Size(), glm::vec2(100, 100));
    // The switch is given until 0.65 s after the press, longer than the fold, to shrink to exactly
    // 0.
    f.ctx.Simulate(0.2);
    EXPECT_EQ(f.MusicScale(), 0.0f);
}

TEST(SettingsAnimation, TwoPressesFifthOfASecondApartEndClosed) {
    SettingsFixture f;
    f.settings->Play();
    f.ctx.Simulate(0.2);
    // This press comes early in the opening, so the closing has to take over from animations that
    // may still be running.
    f.settings->Play();
    // The closing fold began at 0.2 s and lasts 0.4 s: the backdrop goes at 0.6 s.
    f.ctx.Simulate(0.35);
    // 0.2 + 0.35 = 0.55 s, just before the backdrop goes. The next step reaches 0.65 s, just after
    // it.
    EXPECT_TRUE(f.BackShown());
    f.ctx.Simulate(0.1);
    EXPECT_FALSE(f.BackShown());
    // The extra second gives anything left over from the opening time to show itself, such as a
    // late growth of the panel or the switch.
    f.ctx.Simulate(1.0);
    EXPECT_FALSE(f.settings->opened);
    EXPECT_EQ(f.Size(), glm::vec2(100, 100));
    EXPECT_EQ(f.MusicScale(), 0.0f);
    EXPECT_FALSE(f.BackShown());
}

TEST(ThreeDTextAnimation, PopsInThenSpinsAboutTheVerticalForHalfAMinuteOrMore) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        support::GameTestContext ctx;
        // The length of the spin is random, so several seeds are tried. The seed has to be set
        // before the load, because the component draws its number once the scene runs.
        ctx.engine().random().Seed(seed);
        support::LoadSceneJson(ctx, R"({"objects": [{"name": "Title", "scale": [2, 2, 2],
            "components": [{"type": "ThreeDTextAnimation"}]}]})");
        platform::SceneObject* title = ctx.scene().Find("/Title");
        ctx.Frames(1);
        EXPECT_LT(title->localScale.x, 0.5f) << "starts from nothing";
        ctx.Simulate(1.0);
        EXPECT_NEAR(title->localScale.x, 2.0f, 1e-3f) << "back to the authored scale";
        // All three axes must have the same scale, so the title is not distorted.
        EXPECT_EQ(title->localScale, glm::vec3(title->localScale.x));
        // 3000 degrees over 30 to 39 s: after one second, 77 to 100 degrees about y.
        const glm::quat turn = title->localRotation;
        const glm::vec3 axis = glm::axis(turn);
        const float degrees = glm::degrees(glm::angle(turn));
        // The same turn can be described about the upward or the downward axis, so only the size
        // of y counts.
        EXPECT_NEAR(std::fabs(axis.y), 1.0f, 1e-3f) << seed;
        // 3000 / 39 is about 77 degrees and 3000 / 30 is 100. Both are below 180, so the angle
        // read from the quaternion has not wrapped. The margin of 2 degrees allows for the clock
        // standing a little off one second.
        EXPECT_GE(degrees, 3000.0f / 39.0f - 2.0f) << seed;
        EXPECT_LE(degrees, 3000.0f / 30.0f + 2.0f) << seed;
    }
}

TEST(SettingsAnimation, WithTheVibrationSwitchThePopOutOpensOneSwitchTallerAndFoldsBoth) {
    SettingsFixture f(kTwoSwitchScene);
    auto vibrationScale = [&] {
        return f.ctx.scene().Find("/Canvas/Settings/Vibration")->localScale.x;
    };
    f.settings->Play();
    f.ctx.Simulate(0.45);
    // The closed height of 100 grows by 100 for each switch, so two switches give 300 where one
    // gives 200.
    EXPECT_EQ(f.Size(), glm::vec2(100, 300));
    EXPECT_EQ(f.MusicScale(), 1.0f);
    EXPECT_EQ(vibrationScale(), 1.0f);
    f.settings->Play();
    // The same 0.65 s as in the test with one switch: the second switch must not make the closing
    // take longer.
    f.ctx.Simulate(0.65);
    EXPECT_FALSE(f.BackShown());
    EXPECT_EQ(f.Size(), glm::vec2(100, 100));
    EXPECT_EQ(f.MusicScale(), 0.0f);
    EXPECT_EQ(vibrationScale(), 0.0f);
}

TEST(SettingsAnimation, ThePopOutGrowsOneSwitchForEachOfItsSwitches) {
    struct Case {
        const char* scene;
        std::vector<const char*> switches;
    };
    const Case cases[] = {
        {kSettingsScene, {"Music"}},
        {kTwoSwitchScene, {"Music", "Vibration"}},
        {kThreeSwitchScene, {"Music", "Effects", "Vibration"}},
        {kFourSwitchScene, {"Music", "Effects", "Vibration", "Sensitivity"}},
        {kFiveSwitchScene, {"Music", "Effects", "Vibration", "Sensitivity", "Motion"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switches.size());
        SettingsFixture f(c.scene);
        auto scales = [&](float want) {
            for (const char* name : c.switches)
                EXPECT_EQ(f.ctx.scene().Find(std::string("/Canvas/Settings/") + name)->localScale.x,
                          want)
                    << name;
        };
        f.settings->Play();
        f.ctx.Simulate(0.45);
        EXPECT_EQ(f.Size(), glm::vec2(100, 100 + 100 * c.switches.size()));
        scales(1.0f);
        f.settings->Play();
        f.ctx.Simulate(0.65);
        EXPECT_EQ(f.Size(), glm::vec2(100, 100));
        scales(0.0f);
    }
}

}  // namespace
}  // namespace panels_test
