#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eGame.h"
#include "game/common/SettingsKeys.h"
#include "platform/scene/SceneObject.h"

namespace endless_and_fall_test {
namespace {

using e2e::Game;
using e2e::SaveDir;
using game::GameState;
namespace keys = game::keys;

TEST(Endless, TheBestBotMakesFiftyLandingsInARow) {
    SaveDir dir("endless");
    Game game(dir, {1.0f, app::StartMode::Endless, 5});
    game.Frames(1);
    int landings = 0;
    game.Find<game::EventQueueController>()->PlatformLandEvent.Add(
        [&](game::Platform*) { ++landings; });
    ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Play; }, 5.0));
    ASSERT_TRUE(
        game.RunUntil([&] { return landings >= 50 || game.state() != GameState::Play; }, 600.0));
    EXPECT_GE(landings, 50);
    EXPECT_EQ(game.state(), GameState::Play);
    EXPECT_GT(game.Find<game::ScoresCalculator>()->AllScores(), 50 * 10);
}

TEST(Endless, AWeakBotFallsAndItsPointsTimesOneBecomeCoins) {
    SaveDir dir("weak");
    platform::AdSettings offline;
    offline.off = true;  // the reward advert never comes: x1
    Game game(dir, {0.3f, app::StartMode::Endless, 2, offline});
    game.ExpectErrorLog("No network connection.");  // each advert's failed load
    ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Lose; }, 300.0));
    EXPECT_LT(game.ball().object().position().y, -10.0f);
    EXPECT_TRUE(game.Shown("EndPanel"));
    EXPECT_FALSE(game.Shown("LoseScreen"));
    EXPECT_EQ(game.tally().gamesEnded, 1);
    const int points = game.Find<game::ScoresCalculator>()->AllScores();
    auto* panel = game.Find<game::TotalScorePresenter>();
    EXPECT_EQ(panel->Score(), std::to_string(points));
    EXPECT_EQ(panel->Multiplier(), "x1");
    EXPECT_EQ(panel->TotalScore(), std::to_string(points));
    // The bot asks for the reward advert first and gives it the wait's 10 s.
    ASSERT_TRUE(game.RunUntil([&] { return game.tally().credited == 1; }, 20.0));
    EXPECT_EQ(game.store().GetInt(keys::kMoney), points);
    EXPECT_EQ(panel->Multiplier(), "x1");
    EXPECT_FALSE(game.store().HasKey(keys::kLevel));
    // The restart after an endless game opens the menu again.
    game.Frames(80);
    EXPECT_EQ(game.state(), GameState::Start);
}

TEST(StoryFall, TheLoseScreenShowsAndAReviveSitsTheBallAboveTheLastLanding) {
    SaveDir dir("fall");
    Game game(dir, {1.0f, app::StartMode::Story, 3});
    game.Frames(1);
    int loseEvents = 0;
    game.controller().GameEnd().LoseEvent.Add([&] { ++loseEvents; });
    // The bot makes the first landing; then a far too strong pull flies the ball off the course.
    auto* start = game.queue().Platforms() ? (*game.queue().Platforms())[0].get() : nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            auto* landed = game.queue().LastLandedPlatform();
            return landed && landed != start && game.ball().BallSt() == game::Ball::BallState::STAY;
        },
        120.0));
    game::Platform* landed = game.queue().LastLandedPlatform();
    game.FramesWithoutBot(30);  // at rest
    game.Drag({540, 1800}, {540, 100});
    ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Lose; }, 20.0, false));
    EXPECT_LT(game.ball().object().position().y, -10.0f);
    EXPECT_EQ(loseEvents, 1);
    EXPECT_TRUE(game.Shown("LoseScreen"));
    EXPECT_TRUE(game.Shown("StoryPlay"));  // the lose screen lies over the play screen
    EXPECT_FALSE(game.Shown("EndPanel"));
    game.FramesWithoutBot(60);
    EXPECT_EQ(loseEvents, 1);
    // The revive control shows the revive advert (loaded since the scene
    // began); once it has played to the end the ball is back.
    game.Tap("Alive");
    EXPECT_EQ(game.state(), GameState::Lose);
    EXPECT_TRUE(game.Shown("AdvertCard/Card"));
    ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Resume; }, 6.0, false));
    EXPECT_FALSE(game.Shown("AdvertCard/Card"));
    const glm::vec3 expected = landed->object().position() + glm::vec3(0.0f, 10.0f, 0.0f);
    // The tap's frame may already have run a physics step of the fall back down.
    EXPECT_NEAR(glm::length(game.ball().object().position() - expected), 0.0f, 0.6f);
    EXPECT_FALSE(game.Shown("LoseScreen"));
    EXPECT_TRUE(game.Shown("StoryPlay"));
    // It lands again and the bot plays on.
    ASSERT_TRUE(game.RunUntil([&] { return game.queue().LastLandedPlatform() != landed; }, 60.0));
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace endless_and_fall_test
