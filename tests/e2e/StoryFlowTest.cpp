#include <gtest/gtest.h>

#include <string>

#include "e2e/E2eGame.h"
#include "game/common/SettingsKeys.h"
#include "game/shot/Control.h"
#include "platform/scene/SceneObject.h"

namespace story_flow_test {
namespace {

using e2e::Game;
using e2e::SaveDir;
using game::GameState;
namespace keys = game::keys;

Game::Setup StoryBot() {
    return {1.0f, app::StartMode::Story, 11};
}

TEST(StoryFlow, AFirstLaunchOpensOnTheStartMenu) {
    SaveDir dir("first");
    Game game(dir, {});
    game.Frames(2);
    EXPECT_EQ(game.state(), GameState::Start);
    EXPECT_TRUE(game.Shown("StartMenu"));
    for (const char* hidden : {"StoryPlay", "EndlessPlay", "ScoreTexts", "EndPanel", "LoseScreen"})
        EXPECT_FALSE(game.Shown(hidden)) << hidden;
    for (const char* button :
         {"StoryButton", "EndlessButton", "PlayButton", "ResetStoryButton", "DeleteSavesButton"})
        EXPECT_TRUE(game.Button(button)->Clickable()) << button;
    EXPECT_FALSE(
        game.Find<game::Control>()->object().activeInHierarchy());  // no shots from the menu
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
}

TEST(StoryFlow, TheBotWinsLevelOneContinuesIntoLevelTwoAndARelaunchOpensTheMenu) {
    SaveDir dir("level1");
    {
        Game game(dir, StoryBot());
        ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Win; }, 300.0));
        EXPECT_EQ(game.store().GetInt(keys::kLevel), 1);
        EXPECT_TRUE(game.Shown("EndPanel"));
        auto* panel = game.Find<game::TotalScorePresenter>();
        const int points = game.Find<game::ScoresCalculator>()->AllScores();
        EXPECT_GT(points, 0);
        EXPECT_EQ(panel->Score(), std::to_string(points));
        EXPECT_EQ(panel->Multiplier(), "x1");
        EXPECT_EQ(panel->TotalScore(), std::to_string(points));
        // The bot watches the x5 advert, reads the panel and continues: five
        // times the points become coins, then the restart.
        ASSERT_TRUE(game.RunUntil([&] { return game.tally().credited == 1; }, 12.0));
        EXPECT_EQ(panel->Multiplier(), "x5");
        EXPECT_EQ(panel->TotalScore(), std::to_string(5 * points));
        EXPECT_EQ(game.store().GetInt(keys::kMoney), 5 * points);
        const int loads = game.engine().sceneLoads();
        ASSERT_TRUE(game.RunUntil([&] { return game.engine().sceneLoads() > loads; }, 2.0));
        game.Frames(1);
        // Straight back into story play, on the next level, without the menu.
        EXPECT_EQ(game.state(), GameState::Play);
        EXPECT_TRUE(game.Shown("StoryPlay"));
        EXPECT_FALSE(game.Shown("StartMenu"));
        EXPECT_EQ(game.Find<game::LevelManager>()->CurrentLevelIndex(), 1);
        EXPECT_EQ(game.store().GetInt(keys::kMoney), 5 * points);
        EXPECT_EQ(game.Errors(), std::vector<std::string>{});
    }  // quits: the next launch forgets the story flow
    Game again(dir, {});
    again.Frames(2);
    EXPECT_EQ(again.state(), GameState::Start);
    EXPECT_TRUE(again.Shown("StartMenu"));
    EXPECT_EQ(again.store().GetInt(keys::kLevel), 1);
}

TEST(StoryFlow, TheBotWinsEveryShippedLevelInTurn) {
    SaveDir dir("levels");
    Game game(dir, StoryBot());
    game.Frames(1);
    const int levels = static_cast<int>(game.Find<game::LevelManager>()->Levels().size());
    ASSERT_GT(levels, 0);
    int won = 0;
    for (int level = 0; level < levels; ++level) {
        // A level may be lost and played again; it must be won within a few tries.
        ASSERT_TRUE(game.RunUntil([&] { return game.tally().wins > won; }, 240.0))
            << "level " << level + 1;
        ++won;
        EXPECT_EQ(game.store().GetInt(keys::kLevel), level + 1);
    }
    EXPECT_LE(game.tally().losses, levels / 4) << "the bot should rarely fall in story mode";
    EXPECT_EQ(game.Errors(), std::vector<std::string>{});
}

TEST(StoryFlow, DeleteSavesAfterAConfirmationGivesAFirstLaunchAgain) {
    SaveDir fresh("fresh");
    std::map<std::string, int32_t> firstLaunch;
    {
        Game first(fresh, {});
        first.Frames(3);
        firstLaunch = first.store().values();
    }
    SaveDir dir("delete");
    {
        Game game(dir, StoryBot());
        ASSERT_TRUE(game.RunUntil([&] { return game.tally().credited == 1; }, 300.0));
    }
    Game game(dir, {});
    game.Frames(3);
    ASSERT_EQ(game.state(), GameState::Start);
    ASSERT_GT(game.store().GetInt(keys::kMoney), 0);
    // Kept when the player says no.
    game.Tap("DeleteSavesButton");
    EXPECT_TRUE(game.Shown("StartMenu/DeleteConfirm"));
    game.Tap("NoButton");
    EXPECT_FALSE(game.Shown("StartMenu/DeleteConfirm"));
    EXPECT_GT(game.store().GetInt(keys::kMoney), 0);
    // Gone when the player says yes; the reload is a first launch.
    game.Tap("DeleteSavesButton");
    game.Tap("YesButton");
    game.Frames(2);
    EXPECT_EQ(game.state(), GameState::Start);
    EXPECT_TRUE(game.Shown("StartMenu"));
    EXPECT_EQ(game.store().values(), firstLaunch);
    EXPECT_EQ(game.Find<game::MoneyKeeper>()->Money(), 0);
    EXPECT_EQ(game.Find<game::LevelManager>()->CurrentLevelIndex(), 0);
}

TEST(StoryFlow, ModePressesNothingWhenTheGameWentStraightIntoStory) {
    SaveDir dir("mode");
    Game game(dir, {});
    game.Frames(1);
    // A reload after story was chosen in this run goes straight into play...
    game.store().SetInt(keys::kMode, 2);
    game.store().SetInt(keys::kLastMode, 2);
    game.engine().LoadSceneNow();
    game.Frames(1);
    ASSERT_EQ(game.state(), GameState::Play);
    const game::PlatformList* course = game.queue().Platforms();
    ASSERT_NE(course, nullptr);
    const size_t platforms = course->size();
    // ... where pressing Story again would start the course twice.
    game.PressMode(app::StartMode::Story);
    game.PressMode(app::StartMode::Endless);
    EXPECT_EQ(game.queue().Platforms(), course);
    EXPECT_EQ(course->size(), platforms);
    EXPECT_EQ(game.store().GetInt(keys::kMode), 2);
    // On the start menu it presses the mode's button.
    game.store().SetInt(keys::kLastMode, 1);
    game.engine().LoadSceneNow();
    game.Frames(1);
    ASSERT_EQ(game.state(), GameState::Start);
    game.PressMode(app::StartMode::Endless);
    EXPECT_EQ(game.state(), GameState::Play);
    EXPECT_EQ(game.store().GetInt(keys::kMode), 1);
    EXPECT_TRUE(game.Shown("EndlessPlay"));
}

TEST(StoryFlow, TheHomeButtonLeavesTheStoryForTheStartMenuAndEndlessInTheSameRun) {
    SaveDir dir("home");
    Game game(dir, {});
    game.Frames(2);
    game.Tap("StoryButton");
    game.Frames(2);
    ASSERT_EQ(game.state(), GameState::Play);
    // A restart in story goes straight back into story...
    game.controller().Restart();
    game.Frames(2);
    ASSERT_EQ(game.state(), GameState::Play);
    ASSERT_TRUE(game.Shown("StoryPlay"));
    // ...the home button does not: the start menu, from which endless is one tap.
    game.Tap("HomeButton");
    game.Frames(2);
    EXPECT_EQ(game.state(), GameState::Start);
    EXPECT_TRUE(game.Shown("StartMenu"));
    EXPECT_FALSE(game.Shown("StoryPlay"));
    game.Tap("EndlessButton");
    game.Frames(2);
    EXPECT_EQ(game.state(), GameState::Play);
    EXPECT_TRUE(game.Shown("EndlessPlay"));
}

TEST(StoryFlow, TheHomeButtonStillWorksUnderTheLosePanel) {
    SaveDir dir("home-lost");
    Game game(dir, {});
    game.Frames(2);
    game.Tap("StoryButton");
    game.Frames(2);
    game.ball().object().SetPosition({0.0f, -20.0f, 5.0f});
    game.Frames(3);
    ASSERT_EQ(game.state(), GameState::Lose);
    ASSERT_TRUE(game.Shown("LoseScreen"));
    game.Tap("HomeButton");
    game.Frames(2);
    EXPECT_EQ(game.state(), GameState::Start);
    EXPECT_TRUE(game.Shown("StartMenu"));
}

}  // namespace
}  // namespace story_flow_test
