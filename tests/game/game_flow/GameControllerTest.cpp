#include <gtest/gtest.h>

#include "content/StartupOrder.h"
#include "game/camera/LookAtNextPlatform.h"
#include "game/collection/GolfStickDataHolder.h"
#include "game/common/SettingsKeys.h"
#include "game/course/Difficulty.h"
#include "game/course/EventQueueController.h"
#include "game/course/Level.h"
#include "game/course/LevelManager.h"
#include "game/course/MultiplierJumpBonus.h"
#include "game/course/PlatformQueue.h"
#include "game/course/PlatformSpawner.h"
#include "game/game_flow/EndGameChecker.h"
#include "game/game_flow/FlowFixture.h"
#include "game/game_flow/GameController.h"
#include "game/game_flow/TotalScore.h"
#include "game/scoring/ScoresCalculator.h"
#include "game/shot/Control.h"
#include "game/shot/Trajectory.h"
#include "platform/scene/SceneObject.h"

namespace game_controller_test {
namespace {

using game::GameState;
using game::ModeEnum;
namespace keys = game::keys;

struct GameControllerTest : ::testing::Test {
    flowfixture::FlowWorld w;

    void ExpectScreens(bool start, bool story, bool endless, bool win, bool lose) const {
        EXPECT_EQ(w.startMenu->activeSelf(), start);
        EXPECT_EQ(w.storyPlay->activeSelf(), story);
        EXPECT_EQ(w.endlessPlay->activeSelf(), endless);
        EXPECT_EQ(w.winPanel->activeSelf(), win);
        EXPECT_EQ(w.loseScreen->activeSelf(), lose);
    }
    size_t QueueSize() const {
        return w.course.queue->Platforms() ? w.course.queue->Platforms()->size() : 0;
    }
    /// Reloads after a restart and runs the new scene's first frame.
    void RunRestart() {
        ASSERT_TRUE(w.ctx.engine().sceneLoadPending());
        w.ctx.Frames(2);  // this frame completes the load; the next runs the Starts
    }
};

TEST_F(GameControllerTest, FirstLaunchWaitsOnTheStartMenu) {
    w.Load();
    EXPECT_EQ(w.State(), GameState::Start);
    ExpectScreens(true, false, false, false, false);
    EXPECT_EQ(QueueSize(), 0u);
    EXPECT_FALSE(w.control->object().activeSelf());
    EXPECT_TRUE(w.ctx.Errors().empty());
}

TEST_F(GameControllerTest, PlayWithNothingStoredStartsTheStoryLevel) {
    w.Load();
    w.controller->Play();
    w.ctx.Frames(1);
    EXPECT_EQ(w.State(), GameState::Play);
    ExpectScreens(false, true, false, false, false);
    EXPECT_EQ(QueueSize(), 4u);  // the start platform and the level's three
    EXPECT_EQ(w.course.queue->Platforms()->back().get(), w.level1.back());
    EXPECT_TRUE(w.control->object().activeSelf());
    EXPECT_TRUE(w.control->started());
    EXPECT_FALSE(w.ctx.store().HasKey(keys::kMode));  // playing does not choose a mode
    EXPECT_TRUE(w.ctx.Errors().empty());
}

TEST_F(GameControllerTest, ChoosingAModeStoresBothKeysAndStartsItsCourse) {
    struct Case {
        void (*choose)(game::GameController&);
        ModeEnum mode;
        size_t queue;
        bool storyScreen;
    };
    for (Case c :
         {Case{[](game::GameController& g) { g.SetGameModeStory(); }, ModeEnum::Story, 4, true},
          Case{[](game::GameController& g) { g.SetGameModeEndless(); }, ModeEnum::Endless, 4,
               false}}) {
        w.ctx.store().DeleteAll();
        w.Load();
        c.choose(*w.controller);
        EXPECT_EQ(w.Stored(keys::kMode), static_cast<int>(c.mode));
        EXPECT_EQ(w.Stored(keys::kLastMode), static_cast<int>(c.mode));
        EXPECT_EQ(w.State(), GameState::Play);
        ExpectScreens(false, c.storyScreen, !c.storyScreen, false, false);
        EXPECT_EQ(QueueSize(), c.queue);
        // Endless hides every level; story shows the current one only.
        EXPECT_EQ(w.levels->Levels()[0]->object().activeSelf(), c.storyScreen);
        EXPECT_FALSE(w.levels->Levels()[1]->object().activeSelf());
    }
}

TEST_F(GameControllerTest, AStoryRestartGoesStraightBackIntoPlayWithTheCourseSetUp) {
    w.Load();
    w.controller->SetGameModeStory();
    w.controller->Restart();
    EXPECT_EQ(w.restarts, 1);
    RunRestart();
    // The game began inside the controller's start-up in the scene's first frame:
    // the queue, the hub and the markers had started before it.
    EXPECT_EQ(w.State(), GameState::Play);
    ExpectScreens(false, true, false, false, false);
    EXPECT_EQ(QueueSize(), 4u);
    EXPECT_TRUE(w.ctx.Errors().empty()) << w.ctx.Errors().front();
    // And it plays: a scored landing is booked.
    w.ScoredLanding(w.level1[0], 100);
    EXPECT_EQ(w.course.scores->AllScores(), 100);
}

TEST_F(GameControllerTest, AfterEndlessOrAResetStoryFlowTheRestartOpensTheStartMenu) {
    struct Case {
        const char* name;
        void (*act)(game::GameController&);
        int mode;
    };
    for (Case c : {Case{"endless chosen",
                        [](game::GameController& g) {
                            g.SetGameModeEndless();
                            g.Restart();
                        },
                        1},
                   Case{"story then reset",
                        [](game::GameController& g) {
                            g.SetGameModeStory();
                            g.ResetStoryFlow();
                        },
                        2}}) {
        w.ctx.store().DeleteAll();
        w.Load();
        c.act(*w.controller);
        RunRestart();
        EXPECT_EQ(w.State(), GameState::Start) << c.name;
        ExpectScreens(true, false, false, false, false);
        EXPECT_EQ(w.Stored(keys::kMode), c.mode) << c.name;  // the mode stays chosen
        EXPECT_EQ(w.Stored(keys::kLastMode), 1) << c.name;
    }
}

TEST_F(GameControllerTest, QuittingForgetsTheStoryFlowSoTheNextLaunchOpensTheMenu) {
    w.Load();
    w.controller->SetGameModeStory();
    const int saves = w.ctx.store().saves();
    w.ctx.engine().Quit();
    EXPECT_EQ(w.Stored(keys::kLastMode), 1);
    EXPECT_EQ(w.Stored(keys::kMode), 2);
    EXPECT_GT(w.ctx.store().saves(), saves);
    w.Load();  // a fresh launch on the same store
    EXPECT_EQ(w.State(), GameState::Start);
    ExpectScreens(true, false, false, false, false);
}

TEST_F(GameControllerTest, DeleteSavesGivesAFirstLaunchAgain) {
    w.Load();
    w.controller->SetGameModeStory();
    w.money->IncreaseMoney(300);
    w.ctx.store().SetInt(keys::kLevel, 1);
    w.controller->DeleteSaves();
    EXPECT_TRUE(w.ctx.store().values().empty());
    RunRestart();
    EXPECT_EQ(w.State(), GameState::Start);
    ExpectScreens(true, false, false, false, false);
    EXPECT_EQ(w.money->Money(), 0);
    EXPECT_EQ(w.levels->CurrentLevelIndex(), 0);
}

TEST_F(GameControllerTest, AStateOutsideTheListIsStoredAndDoesNothing) {
    w.Load();
    w.controller->SetState(static_cast<GameState>(7));
    EXPECT_EQ(static_cast<int>(w.State()), 7);
    ExpectScreens(true, false, false, false, false);
    EXPECT_EQ(QueueSize(), 0u);
}

TEST(StartupOrder, TheControllerStartsAfterEverythingAStoryGameReaches) {
    // A story restart begins the game inside GameController.Start, which reaches
    // all of these; each must have found its collaborators by then.
    const int controller = content::StartupOrder::RankOf<game::GameController>();
    EXPECT_GT(controller, content::StartupOrder::kMiddle);
    for (const char* type :
         {game::PlatformQueue::kTypeName, game::PlatformSpawner::kTypeName,
          game::Difficulty::kTypeName, game::MultiplierJumpBonus::kTypeName,
          game::EventQueueController::kTypeName, game::ScoresCalculator::kTypeName,
          game::LevelManager::kTypeName, game::GolfStickDataHolder::kTypeName,
          game::LookAtNextPlatform::kTypeName, game::EndGameChecker::kTypeName,
          game::Control::kTypeName, game::Trajectory::kTypeName, game::TotalScore::kTypeName})
        EXPECT_LT(content::StartupOrder::RankOf(type), controller) << type;
}

}  // namespace
}  // namespace game_controller_test
