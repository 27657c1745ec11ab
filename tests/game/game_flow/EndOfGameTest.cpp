#include <gtest/gtest.h>

#include "game/common/SettingsKeys.h"
#include "game/game_flow/FlowFixture.h"
#include "platform/scene/SceneObject.h"

namespace end_of_game_test {
namespace {

using game::GameState;
namespace keys = game::keys;

/// An endless game that ended with `points` booked (landings of 50 on the next
/// platform each), the end panel shown.
struct EndOfGameTest : ::testing::Test {
    flowfixture::FlowWorld w;
    int moneyChanges = 0;

    void EndWith(int landingsOf50) {
        w.Load();
        w.controller->SetGameModeEndless();
        w.ctx.Frames(1);
        for (int i = 0; i < landingsOf50; ++i)
            w.ScoredLanding((*w.course.queue->Platforms())[1].get(), 50);
        w.Fall();
        w.money->MoneyChange.Add([this] { ++moneyChanges; });
        ASSERT_TRUE(w.winPanel->activeSelf());
    }
};

TEST_F(EndOfGameTest, ContinueCreditsThePanelsTotalAndRestartsASecondLater) {
    struct Case {
        int landings;
        bool reward;
        const char* score;
        const char* multiplier;
        int coins;
    };
    for (Case c : {Case{5, false, "250", "x1", 250}, Case{5, true, "250", "x5", 1250},
                   Case{0, false, "0", "x1", 0}}) {
        w.ctx.store().DeleteAll();
        moneyChanges = 0;
        EndWith(c.landings);
        // The plain total is in the balance as soon as the panel shows it.
        EXPECT_EQ(w.money->Money(), c.landings * 50);
        EXPECT_EQ(w.Stored(keys::kMoney), c.landings * 50);
        if (c.reward) w.totals->AddMultiplier();
        EXPECT_EQ(w.presenter->Score(), c.score);
        EXPECT_EQ(w.presenter->Multiplier(), c.multiplier);
        EXPECT_EQ(w.presenter->TotalScore(), std::to_string(c.coins));
        // And so is the reward the moment it is earned.
        EXPECT_EQ(w.Stored(keys::kMoney), c.coins);
        moneyChanges = 0;
        w.totals->Continue();
        EXPECT_EQ(w.money->Money(), c.coins);
        EXPECT_EQ(moneyChanges, 1);  // raised even when nothing was won
        const int loads = w.ctx.engine().sceneLoads();
        w.ctx.Simulate(0.95);
        EXPECT_EQ(w.ctx.engine().sceneLoads(), loads);
        w.ctx.Simulate(0.1);
        EXPECT_EQ(w.ctx.engine().sceneLoads(), loads + 1);
        EXPECT_EQ(w.Stored(keys::kMoney), c.coins);
    }
}

TEST_F(EndOfGameTest, TheRewardMultiplierIsSetNotMultiplied) {
    EndWith(2);
    w.totals->AddMultiplier();
    w.totals->AddMultiplier();
    EXPECT_EQ(w.totals->mp, 5);
    EXPECT_EQ(w.presenter->TotalScore(), "500");
    EXPECT_TRUE(w.presenter->multiplier->object().activeSelf());
    EXPECT_EQ(w.presenter->score->object().localPosition, glm::vec3(0, 150, 0));
}

TEST_F(EndOfGameTest, ADoubleTapOnContinuePaysTheGameOnce) {
    EndWith(4);
    // The second tap falls through the greyed button to the game; the fixture's
    // shot control has no preview line to draw it with.
    w.control->object().SetActive(false);
    w.ctx.Frames(1);  // the panel's start-up
    w.Tap(*w.continueButton);
    EXPECT_EQ(w.money->Money(), 200);
    EXPECT_FALSE(w.continueButton->interactable);
    w.Tap(*w.continueButton);  // within the second before the restart
    EXPECT_EQ(w.money->Money(), 200);
    EXPECT_EQ(moneyChanges, 1);
    EXPECT_TRUE(w.ctx.RunUntil([&] { return w.ctx.engine().sceneLoads() > 1; }, 1.5));
    EXPECT_EQ(w.Stored(keys::kMoney), 200);
    EXPECT_TRUE(w.ctx.Errors().empty()) << w.ctx.Errors().front();
}

TEST_F(EndOfGameTest, TheTotalStaysAtTheTopOfTheRangeInsteadOfWrapping) {
    EndWith(0);
    game::TotalScore& total = *w.totals;
    // A calculator that has booked close to the largest total.
    w.course.scores->StartLevelGame();
    w.course.scores->AddScore(1, 0);
    for (int i = 0; i < 2; ++i) w.course.scores->AddScore(1000000000, 1);
    total.AddMultiplier();
    EXPECT_EQ(total.Total(), 2147483647);
    EXPECT_EQ(w.presenter->TotalScore(), "2147483647");
}

TEST_F(EndOfGameTest, TheEntranceFadesInDropsThePanelAndPulsesTheButtons) {
    EndWith(1);
    w.ctx.Frames(1);
    // Halfway through the fade.
    w.panel->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(w.panel->panelToFade->color.a, 0.2f);
    EXPECT_EQ(glm::vec3(w.panel->panelToFade->color), glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(w.panel->panelToFade2->color.a, 0.175f);
    EXPECT_EQ(glm::vec3(w.panel->panelToFade2->color), glm::vec3(0.0f));
    for (const platform::Text* label :
         {w.presenter->score.get(), w.presenter->multiplier.get(), w.presenter->totalScore.get()})
        EXPECT_FLOAT_EQ(label->color.a, 0.5f);
    w.ctx.Simulate(2.1);
    EXPECT_NEAR(w.panel->topPanel->anchoredPosition().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w.panel->panelToFade->color.a, 0.4f);
    EXPECT_FLOAT_EQ(w.presenter->totalScore->color.a, 1.0f);
    // The buttons keep pulsing between their scale and the target.
    float lowest = 10.0f, highest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        w.ctx.Frames(1);
        float s = w.panel->rewardButton->object().localScale.x;
        lowest = std::min(lowest, s);
        highest = std::max(highest, s);
    }
    EXPECT_LT(lowest, 1.1f);
    EXPECT_GT(highest, 2.1f);
}

TEST_F(EndOfGameTest, ContinueCalledTwiceByAnyPathPaysOnce) {
    EndWith(3);
    // Not through the button (which greys itself out): straight calls, as a
    // second binding or an advert callback would make them.
    w.totals->Continue();
    w.totals->Continue();
    EXPECT_EQ(w.money->Money(), 150);
    EXPECT_EQ(moneyChanges, 1);
    EXPECT_TRUE(w.ctx.RunUntil([&] { return w.ctx.engine().sceneLoads() > 1; }, 1.5));
    EXPECT_EQ(w.Stored(keys::kMoney), 150);
    EXPECT_EQ(w.ctx.engine().sceneLoads(), 2) << "one restart, not two";
}

}  // namespace
}  // namespace end_of_game_test
