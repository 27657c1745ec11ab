#include <gtest/gtest.h>

#include <optional>

#include "game/common/ReducedMotion.h"
#include "game/common/SettingsKeys.h"
#include "game/panels_audio/MotionControl.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace motion_control_test {
namespace {

namespace keys = game::keys;

constexpr const char* kScene = R"({"objects": [
  {"name": "Switch", "components": [{"type": "MotionControl", "motionCalm": "Off"}],
   "children": [{"name": "Off", "active": false}]}
]})";

TEST(MotionControl, ThePlayersChoiceWinsOverTheDevicesAndEachPressFlipsIt) {
    struct Case {
        const char* name;
        std::optional<int> stored;     // the player's saved choice
        std::optional<int> suggested;  // what the device asks for (the browser's media query)
        bool calmAtLoad;
        int afterFirst, afterSecond;
    };
    const Case cases[] = {
        {"never pressed, no wish", std::nullopt, std::nullopt, false, 1, 0},
        {"never pressed, the device asks for calm", std::nullopt, 1, true, 0, 1},
        {"never pressed, the device asks for motion", std::nullopt, 0, false, 1, 0},
        {"full motion chosen on a calm device", 0, 1, false, 1, 0},
        {"calm chosen", 1, std::nullopt, true, 0, 1},
        {"another value", 7, 0, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::GameTestContext ctx;
        if (c.stored) ctx.store().SetInt(keys::kReduceMotion, *c.stored);
        if (c.suggested) ctx.store().Suggest(keys::kReduceMotion, *c.suggested);
        support::LoadSceneJson(ctx, kScene);
        ctx.Frames(1);
        auto marker = [&] { return ctx.scene().Find("/Switch/Off")->activeSelf(); };
        EXPECT_EQ(game::MotionReduced(ctx.store()), c.calmAtLoad);
        EXPECT_EQ(marker(), c.calmAtLoad);
        EXPECT_EQ(ctx.store().HasKey(keys::kReduceMotion), c.stored.has_value())
            << "a load writes nothing, and a suggestion is never saved";
        auto* control = ctx.Find<game::MotionControl>();
        for (int expected : {c.afterFirst, c.afterSecond}) {
            control->OnMotionClick();
            EXPECT_EQ(ctx.store().GetInt(keys::kReduceMotion), expected);
            EXPECT_EQ(marker(), expected == 1);
        }
    }
}

TEST(MotionControl, DeletingTheSavesForgetsTheChoiceButNotTheDevicesWish) {
    support::GameTestContext ctx;
    ctx.store().Suggest(keys::kReduceMotion, 1);
    ctx.store().SetInt(keys::kReduceMotion, 0);
    EXPECT_FALSE(game::MotionReduced(ctx.store()));
    ctx.store().DeleteAll();
    EXPECT_TRUE(ctx.store().values().empty()) << "nothing of the suggestion is kept as a value";
    EXPECT_TRUE(game::MotionReduced(ctx.store()));
}

}  // namespace
}  // namespace motion_control_test
