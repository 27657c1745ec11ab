#include <gtest/gtest.h>

#include "game/common/SettingsKeys.h"
#include "game/game_flow/FlowFixture.h"
#include "platform/scene/SceneObject.h"

namespace win_and_loss_test {
namespace {

using game::GameState;
namespace keys = game::keys;

struct WinAndLossTest : ::testing::Test {
    flowfixture::FlowWorld w;

    void StartStory() {
        w.ctx.store().DeleteAll();  // a first launch, not a story restart
        w.Load();
        w.controller->SetGameModeStory();
        w.ctx.Frames(1);
    }
    void StartEndless() {
        w.Load();
        w.controller->SetGameModeEndless();
        w.ctx.Frames(1);
    }
    /// The endless queue's next platform.
    game::Platform* Next() const { return (*w.course.queue->Platforms())[1].get(); }
};

TEST_F(WinAndLossTest, ScoredLandingsOnlyEndTheStoryOnTheFinishPlatform) {
    StartStory();
    EXPECT_EQ(w.checker->FinishPlatform(), w.level1.back());
    w.ScoredLanding(w.level1[0], 100);
    w.ScoredLanding(w.level1[1], 50);
    EXPECT_EQ(w.State(), GameState::Play);
    EXPECT_EQ(w.winEvents, 0);
    w.ScoredLanding(w.level1[2], 30);
    EXPECT_EQ(w.State(), GameState::Win);
    EXPECT_EQ(w.Stored(keys::kLevel), 1);
    EXPECT_FALSE(w.startMenu->activeSelf());
    EXPECT_FALSE(w.storyPlay->activeSelf());
    EXPECT_TRUE(w.winPanel->activeSelf());
    EXPECT_EQ(w.winEvents, 1);
    EXPECT_EQ(w.loseEvents, 0);
    EXPECT_EQ(w.checkerEnds, 1);
    EXPECT_EQ(w.presenter->Score(), "180");
    EXPECT_EQ(w.presenter->Multiplier(), "x1");
    EXPECT_EQ(w.presenter->TotalScore(), "180");
}

TEST_F(WinAndLossTest, AFinishReachedInOneRiskyJumpWinsToo) {
    StartStory();
    w.ScoredLanding(w.level1[2], 100);  // jump count 3: 100 x 6
    EXPECT_EQ(w.State(), GameState::Win);
    EXPECT_EQ(w.presenter->Score(), "600");
}

TEST_F(WinAndLossTest, AStoryFallShowsTheLoseScreenOverThePlayScreen) {
    StartStory();
    w.ScoredLanding(w.level1[0], 100);
    w.course.ball->object().GetComponent<platform::Rigidbody>()->SetVelocity({0, -20, 0});
    w.Fall();
    EXPECT_EQ(w.State(), GameState::Lose);
    EXPECT_TRUE(w.loseScreen->activeSelf());
    EXPECT_TRUE(w.storyPlay->activeSelf());
    EXPECT_FALSE(w.winPanel->activeSelf());
    EXPECT_EQ(w.loseEvents, 1);
    EXPECT_EQ(w.winEvents, 0);
    EXPECT_EQ(w.presenter->Score(), "");  // a loss fills no totals
    EXPECT_FALSE(w.ctx.store().HasKey(keys::kLevel));
    EXPECT_EQ(w.course.ball->BallSt(), game::Ball::BallState::STAY);
    EXPECT_EQ(w.course.ball->object().GetComponent<platform::Rigidbody>()->velocity(),
              glm::vec3(0.0f));
    // Lying below the course does not lose again and again.
    w.ctx.Frames(30);
    EXPECT_EQ(w.loseEvents, 1);
}

TEST_F(WinAndLossTest, ReviveSitsTheBallAboveTheLastLandedPlatformAndTheGameGoesOn) {
    struct Case {
        int landings;  // on level1[0..landings)
        glm::vec3 at;
    };
    for (Case c : {Case{0, {0, 10, 0}}, Case{1, {0, 16, 12}}, Case{2, {0, 16, 24}}}) {
        StartStory();
        for (int i = 0; i < c.landings; ++i) w.ScoredLanding(w.level1[static_cast<size_t>(i)], 50);
        w.Fall();
        w.reviver->Revive();
        EXPECT_EQ(w.State(), GameState::Resume);
        EXPECT_NEAR(glm::length(w.course.ball->object().position() - c.at), 0.0f, 1e-4f)
            << c.landings;
        EXPECT_FALSE(w.loseScreen->activeSelf());
        EXPECT_TRUE(w.storyPlay->activeSelf());
        EXPECT_FALSE(w.course.ball->object().GetComponent<platform::Rigidbody>()->isKinematic());
        EXPECT_EQ(w.course.scores->AllScores(), 50 * c.landings);  // the score goes on
        // A second fall loses again.
        w.Fall();
        EXPECT_EQ(w.State(), GameState::Lose);
        EXPECT_EQ(w.loseEvents, 2);
    }
}

TEST_F(WinAndLossTest, AnEndlessFallEndsTheGameLikeAWinWithoutTouchingTheLevel) {
    StartEndless();
    w.ScoredLanding(Next(), 100);
    w.ScoredLanding(Next(), 100);
    w.ScoredLanding(Next(), 50);
    w.Fall();
    EXPECT_EQ(w.State(), GameState::Lose);
    EXPECT_EQ(w.winEvents, 1);
    EXPECT_EQ(w.loseEvents, 0);
    EXPECT_TRUE(w.winPanel->activeSelf());
    EXPECT_FALSE(w.loseScreen->activeSelf());
    EXPECT_FALSE(w.endlessPlay->activeSelf());
    EXPECT_FALSE(w.ctx.store().HasKey(keys::kLevel));
    const std::string points = std::to_string(w.course.scores->AllScores());
    EXPECT_EQ(w.presenter->Score(), points);
    EXPECT_EQ(w.presenter->Multiplier(), "x1");
    EXPECT_EQ(w.presenter->TotalScore(), points);
}

TEST_F(WinAndLossTest, AFallAfterAWinStillLoses) {
    StartStory();
    w.ScoredLanding(w.level1[2], 10);
    ASSERT_EQ(w.State(), GameState::Win);
    w.Fall();
    EXPECT_EQ(w.State(), GameState::Lose);
    EXPECT_TRUE(w.loseScreen->activeSelf());
    EXPECT_EQ(w.loseEvents, 1);
    EXPECT_EQ(w.Stored(keys::kLevel), 1);  // the win stays won
}

TEST_F(WinAndLossTest, TheFallCheckRunsInEveryState) {
    w.Load();  // on the start menu
    w.Fall();
    EXPECT_EQ(w.State(), GameState::Lose);
    EXPECT_EQ(w.loseEvents, 1);  // "Mode" absent reads as story
    EXPECT_TRUE(w.ctx.Errors().empty());
}

TEST_F(WinAndLossTest, WhileAnEndOrLosePanelShowsTheShotControlTakesNoTouch) {
    // The fixture's control has no preview line: a touch that reaches it fails
    // and is logged, so an empty error log shows that no touch was read.
    struct Case {
        const char* name;
        bool endless;
        bool fall;
    };
    for (Case c : {Case{"story win", false, false}, Case{"story fall", false, true},
                   Case{"endless fall", true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.endless)
            StartEndless();
        else
            StartStory();
        ASSERT_TRUE(w.control->isActiveAndEnabled());
        if (c.fall)
            w.Fall();
        else
            w.ScoredLanding(w.level1[2], 100);
        ASSERT_NE(w.State(), GameState::Play);
        EXPECT_FALSE(w.control->isActiveAndEnabled());
        w.ctx.Down(540, 900);
        w.ctx.Frames(2);
        w.ctx.Move(540, 600);
        w.ctx.Frames(2);
        w.ctx.Up(540, 600);
        w.ctx.Frames(30);
        EXPECT_EQ(w.control->shots(), 0);
        EXPECT_TRUE(w.ctx.Errors().empty()) << w.ctx.Errors().front();
    }
}

TEST_F(WinAndLossTest, ARevivedBallCanBeShotAgain) {
    StartStory();
    w.Fall();
    ASSERT_FALSE(w.control->isActiveAndEnabled());
    w.reviver->Revive();
    EXPECT_TRUE(w.control->isActiveAndEnabled());
}

}  // namespace
}  // namespace win_and_loss_test
