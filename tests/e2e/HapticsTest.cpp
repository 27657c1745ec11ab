/*
 * Checks that the haptic pulses recorded by the engine match what happened in the game.
 * PlayToTheFall runs one bot game and fills two lists: the pulses expected, built from landing
 * events as they come, and the pulses the engine kept. The test plays such a game for each stored
 * state of the vibration setting, then compares the total count and the tails of the two lists.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "e2e/E2eGame.h"
#include "game/common/SettingsKeys.h"
#include "game/panels_audio/HapticFeedback.h"
#include "game/scoring/ScoreSystemTracker.h"
#include "platform/haptics/Haptics.h"

namespace haptics_test {
namespace {

using e2e::Game;
using e2e::SaveDir;
using game::GameState;
using game::HapticFeedback;
namespace keys = game::keys;

bool Same(const platform::HapticPulse& a, const platform::HapticPulse& b) {
    return a.strength == b.strength && a.seconds == b.seconds;
}

/// A weak bot's endless game to its fall, with "Vibration" stored as given
/// (absent when empty): the pulses asked for, and the ones each landing should give.
struct FeltGame {
    std::vector<platform::HapticPulse> expected;
    std::vector<platform::HapticPulse> felt;
    int64_t count = 0;
};

FeltGame PlayToTheFall(std::optional<int> vibration) {
    SaveDir dir("haptics");
    Game game(dir, {0.5f, app::StartMode::Endless, 2});
    if (vibration) game.store().SetInt(keys::kVibration, *vibration);
    game.Frames(1);
    FeltGame result;
    game.Find<game::EventQueueController>()->PlatformLandEvent.Add([&](game::Platform* landed) {
        const bool centre = landed->ScoreSystemTracker->scores == HapticFeedback::kCentreScores;
        result.expected.push_back(centre ? HapticFeedback::kCentreLanding
                                         : HapticFeedback::kLanding);
    });
    EXPECT_TRUE(game.RunUntil([&] { return game.state() == GameState::Lose; }, 600.0));
    // The handler above hears landings only, so the fall's pulse is added by hand after the loss,
    // which makes it the last one expected.
    result.expected.push_back(HapticFeedback::kFall);
    const platform::Haptics& haptics = game.engine().haptics();
    result.count = haptics.pulseCount();
    // Copied out because the engine and its record go away with the local game on return.
    result.felt.assign(haptics.recent().begin(), haptics.recent().end());
    return result;
}

TEST(Haptics, EveryLandingAndTheFallBuzzWhileTheSwitchIsOn) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        bool on;
    };
    const Case cases[] = {
        {"never switched", std::nullopt, true}, {"on", 1, true}, {"off", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeltGame game = PlayToTheFall(c.stored);
        // Two landings and the fall make 3.
        ASSERT_GE(game.expected.size(), 3u) << "the bot lands at least twice before it falls";
        if (!c.on) {
            EXPECT_EQ(game.count, 0);
            continue;
        }
        ASSERT_EQ(game.count, static_cast<int64_t>(game.expected.size()));
        // The record keeps the latest pulses: they are the last ones expected, in order.
        const size_t kept = game.felt.size();
        ASSERT_GT(kept, 0u);
        // Lines up the ends of both lists: with 10 pulses expected and 4 kept, felt[0] is held
        // against expected[6] and felt[3] against expected[9].
        for (size_t i = 0; i < kept; ++i)
            EXPECT_TRUE(Same(game.felt[i], game.expected[game.expected.size() - kept + i])) << i;
        EXPECT_TRUE(Same(game.felt.back(), HapticFeedback::kFall));
    }
}

}  // namespace
}  // namespace haptics_test
