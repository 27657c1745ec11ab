#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/common/SettingsKeys.h"
#include "game/course/LevelPresenter.h"
#include "game/course/LevelProgress.h"
#include "game/game_flow/FlowFixture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiComponents.h"
#include "support/SceneFixture.h"

namespace level_display_test {
namespace {

namespace keys = game::keys;

// The presenter finds its fill image and its boxes by these object names. The fill starts at 0, a
// value no case expects, so a presenter that never sets it fails.
constexpr const char* kRowScene = R"({"objects": [
  {"name": "Levels", "components": [{"type": "LevelManager"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Row", "components": [{"type": "RectTransform"},
        {"type": "LevelPresenter", "levelProgressFill": "Fill",
         "levelTextBoxes": ["B1", "B2", "B3", "B4", "B5"],
         "valuesToFill": [0.1, 0.3, 0.5, 0.7, 0.9]}],
     "children": [
       {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "fillAmount": 0}]},
       {"name": "B1", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
       {"name": "B2", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
       {"name": "B3", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
       {"name": "B4", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
       {"name": "B5", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";

TEST(LevelPresenter, TheRowNumbersTheChapterAndFillsToThePlaceInIt) {
    struct Case {
        std::optional<int> level;  // stored "Level"
        std::vector<std::string> boxes;
        float fill;
    };
    // Five levels make a chapter. Index 7 lies in the one that starts at 5, so the boxes read 6 to
    // 10, and 7 - 5 = 2 picks the third fill value, 0.5. INT32_MAX is also third in its chapter,
    // and its last three numbers need more than 32 bits.
    const Case cases[] = {
        {std::nullopt, {"1", "2", "3", "4", "5"}, 0.1f},
        {0, {"1", "2", "3", "4", "5"}, 0.1f},
        {1, {"1", "2", "3", "4", "5"}, 0.3f},
        {2, {"1", "2", "3", "4", "5"}, 0.5f},
        {3, {"1", "2", "3", "4", "5"}, 0.7f},
        {4, {"1", "2", "3", "4", "5"}, 0.9f},
        {7, {"6", "7", "8", "9", "10"}, 0.5f},
        {24, {"21", "22", "23", "24", "25"}, 0.9f},
        {25, {"26", "27", "28", "29", "30"}, 0.1f},
        // A negative saved level is level 0, as the level manager plays it.
        {-1, {"1", "2", "3", "4", "5"}, 0.1f},
        {-7, {"1", "2", "3", "4", "5"}, 0.1f},
        {INT32_MIN, {"1", "2", "3", "4", "5"}, 0.1f},
        // The last chapter below the 32-bit limit numbers past it.
        {INT32_MAX, {"2147483646", "2147483647", "2147483648", "2147483649", "2147483650"}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level ? std::to_string(*c.level) : "none");
        support::GameTestContext ctx;
        // Must come before the scene loads, so the components find the saved index when they
        // start; without a value the key stays absent.
        if (c.level) ctx.store().SetInt(keys::kLevel, *c.level);
        support::LoadSceneJson(ctx, kRowScene);
        ctx.Frames(1);
        std::vector<std::string> shown;
        for (const char* b : {"B1", "B2", "B3", "B4", "B5"})
            shown.push_back(ctx.scene()
                                .Find(std::string("/Canvas/Row/") + b)
                                ->GetComponent<platform::Text>()
                                ->text);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_FLOAT_EQ(
            ctx.scene().Find("/Canvas/Row/Fill")->GetComponent<platform::Image>()->fillAmount(),
            c.fill);
    }
}

TEST(LevelProgress, TheBarIsTheBallsDepthOverTheFinishPlatformsDepth) {
    flowfixture::FlowWorld w;
    w.Load();
    platform::SceneObject* o = w.ctx.scene().CreateObject("Progress");
    auto* bar = o->AddComponent<platform::Image>();
    auto* progress = o->AddComponent<game::LevelProgress>();
    // The references are wired before the first frame, after which the finish depth is expected to
    // be known.
    progress->_ball = w.course.ball;
    progress->_levelManager = w.levels;
    progress->bar = bar;
    w.ctx.Frames(1);
    const float finish = w.level1.back()->object().position().z;
    // The finish must lie ahead of zero, because the bar divides by its depth.
    ASSERT_GT(finish, 0.0f);
    EXPECT_FLOAT_EQ(progress->_finishPositionZ, finish);
    struct Case {
        float ballZ, fill;
    };
    // Half the depth fills half the bar. Past the finish it stays at 1 and behind zero it stays at
    // 0.
    for (Case c : {Case{0.0f, 0.0f}, Case{finish * 0.5f, 0.5f}, Case{finish, 1.0f},
                   Case{finish + 20.0f, 1.0f}, Case{-3.0f, 0.0f}}) {
        // Only z changes; x and y keep their values, as the bar depends on depth alone.
        glm::vec3 at = w.course.ball->object().position();
        at.z = c.ballZ;
        w.course.ball->object().SetPosition(at);
        w.ctx.Frames(1);
        EXPECT_NEAR(bar->fillAmount(), c.fill, 1e-4f) << c.ballZ;
    }
}

}  // namespace
}  // namespace level_display_test
