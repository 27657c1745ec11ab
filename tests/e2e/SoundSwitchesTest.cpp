#include <gtest/gtest.h>

#include "e2e/E2eGame.h"
#include "game/common/SettingsKeys.h"
#include "game/panels_audio/EffectsControl.h"
#include "platform/audio/AudioSystem.h"

namespace sound_switches_test {
namespace {

using e2e::Game;
using e2e::SaveDir;
namespace keys = game::keys;

TEST(SoundSwitches, TheEffectsSwitchInTheSettingsSilencesTheEffectsAloneAndIsKept) {
    SaveDir dir("sound-switches");
    {
        Game game(dir, {std::nullopt, std::nullopt, 3});
        game.Frames(2);
        const platform::AudioMixer& mixer = game.engine().audio().mixer();
        EXPECT_EQ(mixer.GroupGain("Effects"), 1.0f) << "on for a new player";
        game.Tap("Settings");
        game.Frames(40);  // the pop-out opens in 0.4 s
        game.Tap("Effects");
        game.Frames(2);
        EXPECT_EQ(game.store().GetInt(keys::kEffects), 0);
        EXPECT_EQ(mixer.GroupGain("Effects"), 0.0f);
        EXPECT_EQ(mixer.GroupGain("Music"), 1.0f) << "the music switch is its own";
        const auto* control = game.Find<game::EffectsControl>();
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->effectsDisable->activeSelf()) << "its off marker shows";
        game.Quit();
    }
    Game next(dir, {std::nullopt, std::nullopt, 3});
    next.Frames(2);
    EXPECT_EQ(next.engine().audio().mixer().GroupGain("Effects"), 0.0f) << "kept over a relaunch";
}

}  // namespace
}  // namespace sound_switches_test
