#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/E2eGame.h"
#include "e2e/E2eProgram.h"
#include "game/common/SettingsKeys.h"
#include "platform/ui/AdvertCard.h"

namespace adverts_test {
namespace {

using e2e::Game;
using e2e::RunProgram;
using e2e::SaveDir;
using game::GameState;
namespace keys = game::keys;

TEST(Adverts, TheBotsStoryGamePaysFiveTimesOnceWithAnAdvertAndOnceWithout) {
    struct Case {
        const char* ads;
        int factor;
        int shown, playedToEnd, calledBack, applied;
        std::vector<std::string> failedLoads;  // the error lines each failed load writes
    };
    const std::vector<Case> cases{
        {"fill=1", 5, 1, 1, 1, 1, {}},
        {"off", 1, 0, 0, 0, 0, {"No network connection."}},
        {"repeat=1", 5, 1, 1, 2, 1, {}},  // the network calls back twice; it pays once
        {"fill=0", 1, 0, 0, 0, 0, {"No fill."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        SaveDir dir(std::string("ads-") + c.ads);
        nlohmann::json r = RunProgram("--autoplay --mode story --games 1 --seed 4 --ads " +
                                          std::string(c.ads) + " --save-dir " + dir.path().string(),
                                      c.failedLoads);
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["gamesEnded"], 1);
        EXPECT_GT(r["allScores"].get<int>(), 0);
        EXPECT_EQ(r["money"], c.factor * r["allScores"].get<int>());
        const nlohmann::json& ads = r["ads"];
        EXPECT_EQ(ads["shown"], c.shown);
        EXPECT_EQ(ads["playedToEnd"], c.playedToEnd);
        EXPECT_EQ(ads["closedEarly"], 0);
        EXPECT_EQ(ads["rewardsCalledBack"], c.calledBack);
        EXPECT_EQ(ads["rewardsApplied"], c.applied);
        EXPECT_EQ(ads["interstitialsShown"], 0);
        EXPECT_EQ(ads["restart"], 1);
        EXPECT_GE(ads["loadsRequested"].get<int>(), 4);  // four placements, each scene
    }
}

TEST(Adverts, TheFourthEndOfAGameShowsTheInterstitialCountedAcrossLaunches) {
    SaveDir dir("ads-fourth");
    const std::string save = " --save-dir " + dir.path().string();
    nlohmann::json first = RunProgram("--autoplay=0.3 --mode endless --games 3 --seed 9" + save);
    EXPECT_EQ(first["ads"]["restart"], 3);
    EXPECT_EQ(first["ads"]["interstitialsShown"], 0);
    // The same folder as the first run: its three ends plus this one make four. A count kept only
    // in memory would start again here and show nothing. The fourth end is counted as an
    // interstitial and not as a restart.
    nlohmann::json second = RunProgram("--autoplay=0.3 --mode endless --games 1 --seed 9" + save);
    EXPECT_EQ(second["ads"]["interstitialsShown"], 1);
    EXPECT_EQ(second["ads"]["restart"], 0);
}

TEST(Adverts, TheRewardAdvertClosedEarlyLeavesThePanelAsItWasAndPaysNothing) {
    SaveDir dir("ads-close");
    Game game(dir, {1.0f, app::StartMode::Story, 11});
    ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Win; }, 300.0));
    auto* panel = game.Find<game::TotalScorePresenter>();
    const std::string total = panel->TotalScore();
    game.Tap("RewardButton");  // its advert loaded long ago: on screen at once
    ASSERT_TRUE(game.Shown("AdvertCard/Card"));
    game.FramesWithoutBot(60);
    game.Tap("CloseAdvert");
    EXPECT_FALSE(game.Shown("AdvertCard/Card"));
    game.FramesWithoutBot(400);
    EXPECT_EQ(panel->Multiplier(), "x1");
    EXPECT_EQ(panel->TotalScore(), total);
    EXPECT_TRUE(game.Shown("EndPanel"));
    EXPECT_EQ(game.state(), GameState::Win);
    game.Tap("ContinueButton");
    EXPECT_EQ(game.store().GetInt(keys::kMoney), std::stoi(total));
}

TEST(Adverts, TapsOnTheCardNeverReachTheGameOrTheButtonsUnderIt) {
    SaveDir dir("ads-block");
    Game game(dir, {1.0f, app::StartMode::Story, 11});
    ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Win; }, 300.0));
    game.Tap("RewardButton");
    ASSERT_TRUE(game.Shown("AdvertCard/Card"));
    // The continue button lies under the card: a tap there lands on the card.
    platform::Button* under = game.Button("ContinueButton");
    // The button must still be clickable, or the tap would fail to reach it even without the card
    // and the test would prove nothing.
    ASSERT_TRUE(under && under->Clickable());
    const int credited = game.tally().credited;
    const glm::vec2 at = game.ScreenMiddle(*under);
    // Down, move and up at one point: a tap for a button and a touch for the game, so both are
    // tried at once.
    game.Drag(at, at);
    game.FramesWithoutBot(30);
    EXPECT_EQ(game.tally().credited, credited);
    EXPECT_TRUE(game.Shown("AdvertCard/Card"));
}

TEST(Adverts, WithNoNetworkTheBotsRevivePressGivesNothingAndTheGameGoesOn) {
    SaveDir dir("ads-none");
    platform::AdSettings offline;
    offline.off = true;
    Game game(dir, {1.0f, app::StartMode::Story, 3, offline});
    game.ExpectErrorLog("No network connection.");  // each advert's failed load
    game.Frames(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Play; }, 10.0));
    game.FramesWithoutBot(30);
    game.Drag({540, 1800}, {540, 100});  // far too strong: off the course
    ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Lose; }, 20.0, false));
    game.Tap("Alive");
    game.FramesWithoutBot(static_cast<int>(10.5 * 60));
    EXPECT_EQ(game.state(), GameState::Lose);
    EXPECT_TRUE(game.Shown("LoseScreen"));
    EXPECT_FALSE(game.Shown("AdvertCard/Card"));
    // The bot gives up on the advert and starts the level again.
    ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Play; }, 20.0));
}

}  // namespace
}  // namespace adverts_test
