/*
 * Loads a scene with one vibration switch and checks that the stored value, the on/off answer and
 * the marker object agree, at load and after two presses. A fresh context per case keeps one
 * stored value from leaking into the next.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/common/SettingsKeys.h"
#include "game/panels_audio/VibrationControl.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace vibration_control_test {
namespace {

namespace keys = game::keys;

constexpr const char* kScene = R"({"objects": [
  {"name": "Switch", "components": [{"type": "VibrationControl", "vibrationDisable": "Off"}],
   "children": [{"name": "Off", "active": false}]}
]})";

TEST(VibrationControl, AbsentIsOnAndEachPressFlipsTheStoredChoice) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool onAtLoad;
        int afterFirst, afterSecond;
    };
    const Case cases[] = {
        {"never pressed", std::nullopt, true, 0, 1},
        {"off", 0, false, 1, 0},
        {"on", 1, true, 0, 1},
        {"another value", 5, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::GameTestContext ctx;
        // Written before the scene loads, so the control meets it at start; the empty case leaves
        // the key out altogether.
        if (c.stored) ctx.store().SetInt(keys::kVibration, *c.stored);
        support::LoadSceneJson(ctx, kScene);
        ctx.Frames(1);
        // The marker shows the off state, the reverse of IsOn.
        auto marker = [&] { return ctx.scene().Find("/Switch/Off")->activeSelf(); };
        EXPECT_EQ(game::VibrationControl::IsOn(ctx.store()), c.onAtLoad);
        EXPECT_EQ(marker(), !c.onAtLoad);
        EXPECT_EQ(ctx.store().HasKey(keys::kVibration), c.stored.has_value())
            << "a load writes nothing";
        auto* control = ctx.Find<game::VibrationControl>();
        // A stored 5 counts as on, so the presses give 0 and then 1.
        for (int expected : {c.afterFirst, c.afterSecond}) {
            control->OnVibrationClick();
            EXPECT_EQ(ctx.store().GetInt(keys::kVibration), expected);
            EXPECT_EQ(marker(), expected == 0);
        }
    }
}

}  // namespace
}  // namespace vibration_control_test
