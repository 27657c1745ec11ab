#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/adverts/AdvertsWorld.h"
#include "game/common/GameState.h"
#include "game/common/SettingsKeys.h"
#include "game/game_flow/TotalScore.h"
#include "game/score_display/TotalScorePresenter.h"
#include "game/scoring/ScoresCalculator.h"
#include "platform/scene/Scene.h"

namespace rewarded_placement_test {
namespace {

using advertsfixture::AdvertsWorld;
using game::GameState;

// gtest makes a new fixture object for each test, so each one starts with its own world and
// freshly loaded scene.
class CoinAddAdTest : public testing::Test {
protected:
    void SetUp() override { w.Load(); }
    // Looked up again on each call instead of being kept, since a scene load replaces the
    // placement.
    game::CoinAddAd& placement() { return *w.Find<game::CoinAddAd>(); }
    std::string unit() { return w.Unit("CoinAddAd"); }

    AdvertsWorld w;
};

TEST_F(CoinAddAdTest, PressedBeforeTheAdvertLoadsItShowsAtTheFirstCheckAfterItArrives) {
    placement().ShowRewardedInterstitialAd();
    const double pressed = w.ctx.engine().time().time;
    w.ctx.Simulate(2.0);
    EXPECT_TRUE(w.sdk.shown().empty());
    ASSERT_TRUE(w.sdk.Deliver(unit()));
    const double arrived = w.ctx.engine().time().time;
    ASSERT_TRUE(w.ctx.RunUntil([&] { return !w.sdk.shown().empty(); }, 1.0));
    const double shownAt = w.ctx.engine().time().time;
    // Nothing was loaded for the first 2 s, so the show can't come sooner than that after the
    // press, nor later than one check interval after the arrival. The 1e-6 absorbs rounding in the
    // summed frame times.
    EXPECT_GE(shownAt - pressed, 2.0 - 1e-6);
    EXPECT_LE(shownAt - arrived, game::AdShower::kCheckEvery + 1e-6);
    w.ctx.Frames(1);
    EXPECT_TRUE(w.CardShown());
    const int before = w.Money();
    w.sdk.Earn();
    w.ctx.Frames(1);
    EXPECT_EQ(w.Money(), before + 2500);
    // Another second of frames would reveal a second payout for the same reward.
    w.ctx.Simulate(1.0);
    EXPECT_EQ(w.Money(), before + 2500);
    EXPECT_FALSE(w.CardShown());
}

TEST_F(CoinAddAdTest, AnAdvertAlreadyLoadedShowsInTheSameFrameAsThePress) {
    ASSERT_TRUE(w.sdk.Deliver(unit()));
    EXPECT_TRUE(placement().HoldsAdvert());
    // No frame runs before the check, so the advert has to be shown from within this call.
    placement().ShowRewardedInterstitialAd();
    EXPECT_EQ(w.sdk.shown().size(), 1u);
}

// A world of its own for each count keeps the expected sum at 2500. If each callback paid, three
// of them would give 7500.
TEST_F(CoinAddAdTest, ARewardCalledBackAgainAndAgainPaysOnce) {
    for (int times : {1, 2, 3}) {
        SCOPED_TRACE(times);
        AdvertsWorld fresh;
        fresh.Load();
        ASSERT_TRUE(fresh.sdk.Deliver(fresh.Unit("CoinAddAd")));
        fresh.Find<game::CoinAddAd>()->ShowRewardedInterstitialAd();
        fresh.sdk.Earn(times);
        fresh.ctx.Frames(2);
        EXPECT_EQ(fresh.Money(), 2500);
    }
}

// Covers both reasons to ignore a press: a wait in progress and an advert on screen. A press that
// was queued instead would turn up as a second shown advert, or as 5000 coins after the second
// Earn.
TEST_F(CoinAddAdTest, PressesWhileItsWaitRunsOrItsAdvertPlaysDoNothing) {
    placement().ShowRewardedInterstitialAd();
    w.ctx.Simulate(0.1);
    placement().ShowRewardedInterstitialAd();  // the wait still runs
    EXPECT_TRUE(placement().Busy());
    ASSERT_TRUE(w.sdk.Deliver(unit()));
    w.ctx.Simulate(0.5);
    ASSERT_EQ(w.sdk.shown().size(), 1u);
    placement().ShowRewardedInterstitialAd();  // its advert is on screen
    w.ctx.Simulate(0.5);
    EXPECT_EQ(w.sdk.shown().size(), 1u);
    w.sdk.Earn();
    w.ctx.Frames(1);
    w.sdk.Earn();  // nothing else was stacked under it
    w.ctx.Frames(1);
    EXPECT_EQ(w.Money(), 2500);
}

TEST_F(CoinAddAdTest, ClosedEarlyItPaysNothingAndTheGameGoesOn) {
    ASSERT_TRUE(w.sdk.Deliver(unit()));
    placement().ShowRewardedInterstitialAd();
    w.ctx.Frames(1);
    ASSERT_TRUE(w.CardShown());
    w.Tap("/Canvas/AdvertCard/Card/CloseAdvert");
    EXPECT_EQ(w.sdk.closed(), 1);
    EXPECT_FALSE(w.CardShown());
    // Leaves time for a late reward to arrive before the money is checked.
    w.ctx.Simulate(1.0);
    EXPECT_EQ(w.Money(), 0);
    EXPECT_EQ(w.controller().State(), GameState::Start);
    EXPECT_EQ(w.ctx.Errors(), std::vector<std::string>{});
}

TEST_F(CoinAddAdTest, WithNoNetworkNothingHappensAfterTheTenSecondWait) {
    placement().ShowRewardedInterstitialAd();
    // 9.9 s is just inside the ten second wait and the next 0.4 s goes past it.
    w.ctx.Simulate(9.9);
    EXPECT_TRUE(placement().Busy());
    w.ctx.Simulate(0.4);
    EXPECT_FALSE(placement().Busy());  // the wait gave up
    w.ctx.Simulate(5.0);
    EXPECT_TRUE(w.sdk.shown().empty());
    EXPECT_EQ(w.Money(), 0);
    // Money() reads 0 both for an absent key and for a stored 0, so this is what shows that
    // nothing was written.
    EXPECT_FALSE(w.ctx.store().HasKey(game::keys::kMoney));
}

TEST(RewardedPlacements, EachLogsAFailedLoadItsOwnWay) {
    struct Case {
        const char* placement;
        std::vector<std::pair<platform::LogLevel, std::string>> lines;  // besides the unit id
    };
    using L = platform::LogLevel;
    const std::vector<Case> cases{
        {"CoinAddAd", {{L::Error, "No fill."}, {L::Error, "{info}"}}},
        {"CoinMultiplayerAd", {{L::Info, "<unit>"}, {L::Error, "{info}"}}},
        {"ReviveAd", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        AdvertsWorld w;
        for (const auto& [level, text] : c.lines)
            if (level == L::Error) w.ctx.ExpectErrorLog(text);
        w.Load();
        const size_t before = w.ctx.log().Entries().size();
        ASSERT_TRUE(w.sdk.Fail(w.Unit(c.placement), "No fill.", "{info}"));
        std::vector<std::pair<L, std::string>> logged;
        for (size_t i = before; i < w.ctx.log().Entries().size(); ++i)
            logged.emplace_back(w.ctx.log().Entries()[i].level, w.ctx.log().Entries()[i].text);
        auto expected = c.lines;
        for (auto& line : expected)
            if (line.second == "<unit>") line.second = w.Unit(c.placement);
        EXPECT_EQ(logged, expected);
        w.ctx.Simulate(0.5);
        EXPECT_FALSE(w.Find<game::CoinAddAd>()->HoldsAdvert() &&
                     c.placement == std::string("CoinAddAd"));
    }
}

TEST(RewardedPlacements, TheRewardMultiplierAdvertTurnsThePanelToX5InTheFrameAfterItsReward) {
    AdvertsWorld w;
    w.Load();
    w.controller().SetGameModeStory();
    w.Find<game::ScoresCalculator>()->AddScore(30, 1);
    w.controller().SetState(GameState::Win);
    w.ctx.Frames(2);
    auto* panel = w.Find<game::TotalScorePresenter>();
    const int points = w.Find<game::ScoresCalculator>()->AllScores();
    ASSERT_GT(points, 0);
    EXPECT_EQ(panel->Multiplier(), "x1");
    ASSERT_TRUE(w.sdk.Deliver(w.Unit("CoinMultiplayerAd")));
    w.Tap("/Canvas/EndPanel/RewardButton");
    ASSERT_EQ(w.sdk.shown().size(), 1u);
    EXPECT_TRUE(w.CardShown());
    w.sdk.Earn(2);
    EXPECT_EQ(panel->Multiplier(), "x1");  // the job waits for the main thread
    w.ctx.Frames(1);
    EXPECT_EQ(panel->Multiplier(), "x5");
    EXPECT_EQ(panel->TotalScore(), std::to_string(5 * points));
    EXPECT_FALSE(w.CardShown());
    w.Tap("/Canvas/EndPanel/ContinueButton");
    EXPECT_EQ(w.Money(), 5 * points);
}

// Closing without a reward must leave the state at Lose and the panel up, even after another
// second of frames.
TEST(RewardedPlacements, ClosingTheReviveAdvertEarlyLeavesTheLosePanelAndTheBallWhereTheyWere) {
    AdvertsWorld w;
    w.Load();
    w.controller().SetGameModeStory();
    w.controller().SetState(GameState::Lose);
    w.ctx.Frames(2);
    ASSERT_TRUE(w.ctx.scene().Find("/Canvas/LoseScreen")->activeInHierarchy());
    ASSERT_TRUE(w.sdk.Deliver(w.Unit("ReviveAd")));
    w.Tap("/Canvas/LoseScreen/Alive");
    ASSERT_TRUE(w.CardShown());
    w.Tap("/Canvas/AdvertCard/Card/CloseAdvert");
    w.ctx.Simulate(1.0);
    EXPECT_EQ(w.controller().State(), GameState::Lose);
    EXPECT_TRUE(w.ctx.scene().Find("/Canvas/LoseScreen")->activeInHierarchy());
    // The same advert object does not show again in this scene.
    w.Tap("/Canvas/LoseScreen/Alive");
    w.ctx.Simulate(0.5);
    EXPECT_EQ(w.controller().State(), GameState::Lose);
}

// The revive ends in Resume, not Play, and the lose screen must be gone by the frame that handles
// the reward.
TEST(RewardedPlacements, AWatchedReviveAdvertPutsTheBallBackAndTheGameResumes) {
    AdvertsWorld w;
    w.Load();
    w.controller().SetGameModeStory();
    w.controller().SetState(GameState::Lose);
    w.ctx.Frames(2);
    ASSERT_TRUE(w.sdk.Deliver(w.Unit("ReviveAd")));
    w.Tap("/Canvas/LoseScreen/Alive");
    w.sdk.Earn();
    w.ctx.Frames(1);
    EXPECT_EQ(w.controller().State(), GameState::Resume);
    EXPECT_FALSE(w.ctx.scene().Find("/Canvas/LoseScreen")->activeInHierarchy());
}

TEST(RewardedPlacements, AReloadWhileAWaitRunsEndsItAndLateAnswersHarmNothing) {
    AdvertsWorld w;
    w.Load();
    w.Find<game::CoinAddAd>()->ShowRewardedInterstitialAd();
    w.ctx.Simulate(1.0);
    w.ctx.engine().LoadScene();
    w.ctx.Frames(1);
    // The old scene's load answers after its placement is gone.
    ASSERT_TRUE(w.sdk.Deliver(w.Unit("CoinAddAd")));
    EXPECT_FALSE(w.Find<game::CoinAddAd>()->HoldsAdvert());  // the new one waits for its own
    // Longer than the ten second wait, so a wait carried over from the old scene would have ended
    // by now and left an advert or an error behind.
    w.ctx.Simulate(11.0);
    EXPECT_TRUE(w.sdk.shown().empty());
    EXPECT_EQ(w.ctx.Errors(), std::vector<std::string>{});
}

// The reload comes while the advert is on screen, so the reward arrives after the placement that
// asked for it has been destroyed. It must neither pay nor log an error.
TEST(RewardedPlacements, ARewardForAPlacementGoneWithItsSceneGrantsNothing) {
    AdvertsWorld w;
    w.Load();
    ASSERT_TRUE(w.sdk.Deliver(w.Unit("CoinAddAd")));
    w.Find<game::CoinAddAd>()->ShowRewardedInterstitialAd();
    w.ctx.engine().LoadScene();
    w.ctx.Frames(1);
    w.sdk.Earn();  // reaches the new scene's worker
    w.ctx.Frames(2);
    EXPECT_EQ(w.Money(), 0);
    EXPECT_EQ(w.ctx.Errors(), std::vector<std::string>{});
}

TEST(RewardedPlacements, EverySceneLoadAsksTheSdkToInitialise) {
    AdvertsWorld w;
    w.Load();
    EXPECT_EQ(w.sdk.initialisations(), 1);
    w.ctx.engine().LoadScene();
    w.ctx.Frames(2);  // the reload ends the first, the new placements start in the second
    // The SDK belongs to the world and outlives its scenes, so its counters add up: one
    // initialisation and one ReviveAd load for each of the two scenes.
    EXPECT_EQ(w.sdk.initialisations(), 2);
    // And every placement loads afresh.
    EXPECT_EQ(w.sdk.LoadsOf(w.Unit("ReviveAd")), 2u);
}

}  // namespace
}  // namespace rewarded_placement_test
