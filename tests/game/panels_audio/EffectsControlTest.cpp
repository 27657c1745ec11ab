#include <gtest/gtest.h>

#include <optional>

#include "game/common/SettingsKeys.h"
#include "game/panels_audio/EffectsControl.h"
#include "platform/audio/AudioSystem.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace effects_control_test {
namespace {

namespace keys = game::keys;

constexpr const char* kScene = R"({"objects": [
  {"name": "Switch", "components": [{"type": "EffectsControl", "effectsDisable": "Off"}],
   "children": [{"name": "Off", "active": false}]}
]})";

TEST(EffectsControl, AbsentIsOnAndEachPressSilencesOrSoundsTheEffectsAlone) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool onAtLoad;
    };
    const Case cases[] = {
        {"never pressed", std::nullopt, true},
        {"off", 0, false},
        {"on", 1, true},
        {"another value", 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::GameTestContext ctx;
        if (c.stored) ctx.store().SetInt(keys::kEffects, *c.stored);
        support::LoadSceneJson(ctx, kScene);
        ctx.Frames(1);
        const platform::AudioMixer& mixer = ctx.engine().audio().mixer();
        auto marker = [&] { return ctx.scene().Find("/Switch/Off")->activeSelf(); };
        auto heard = [&](bool on) {
            EXPECT_EQ(mixer.GroupGain("Effects"), on ? 1.0f : 0.0f);
            EXPECT_EQ(mixer.GroupGain("Music"), 1.0f) << "the music has a switch of its own";
            EXPECT_EQ(marker(), !on);
        };
        heard(c.onAtLoad);
        EXPECT_EQ(ctx.store().HasKey(keys::kEffects), c.stored.has_value())
            << "a load writes nothing";
        auto* control = ctx.Find<game::EffectsControl>();
        for (bool on : {!c.onAtLoad, c.onAtLoad}) {
            control->OnEffectsClick();
            EXPECT_EQ(ctx.store().GetInt(keys::kEffects), on ? 1 : 0);
            heard(on);
        }
    }
}

}  // namespace
}  // namespace effects_control_test
