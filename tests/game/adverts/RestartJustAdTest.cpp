#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/adverts/AdvertsWorld.h"
#include "game/common/SettingsKeys.h"

namespace restart_just_ad_test {
namespace {

using advertsfixture::AdvertsWorld;
namespace keys = game::keys;

// Each comparison adds 0 or 1, so an entry holding the text twice still counts once.
int Count(const platform::Log& log, const std::string& text) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.text.find(text) != std::string::npos;
    return n;
}

TEST(RestartJustAd, EveryFourthEndOfAGameShowsTheInterstitialAndTheCountStartsAgain) {
    struct Case {
        std::optional<int> stored;  // "Restart" before the scene starts
        int raises;
        int shows;
        int storedAfter;
    };
    // From an empty store three raises leave 3; the fourth reaches 4, shows an advert and stores
    // 0, so eight raises show two. From 2, one raise gives 3, still below 4, and nothing shows.
    const std::vector<Case> cases{
        {std::nullopt, 0, 0, 0},  // a fresh install creates it as 0
        {std::nullopt, 3, 0, 3},
        {std::nullopt, 4, 1, 0},
        {std::nullopt, 8, 2, 0},
        {7, 1, 1, 0},  // 8 is not below 4: due, back to 0
        {2, 1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.stored ? *c.stored : -1) << " + " << c.raises);
        AdvertsWorld w;
        if (c.stored) w.ctx.store().SetInt(keys::kRestart, *c.stored);
        w.Load();
        EXPECT_TRUE(w.ctx.store().HasKey(keys::kRestart));
        w.sdk.SetInterstitialLoaded(w.Unit("RestartJustAd"), true);
        for (int i = 0; i < c.raises; ++i) {
            w.controller().GameEnd().WinEvent.Raise();
            w.ctx.Frames(1);
            // Ends the round's advert before the next raise, so that shown() grows by one for each
            // advert that was due.
            w.sdk.CloseOnScreen();
        }
        EXPECT_EQ(static_cast<int>(w.sdk.shown().size()), c.shows);
        EXPECT_EQ(w.ctx.store().GetInt(keys::kRestart), c.storedAfter);
    }
}

TEST(RestartJustAd, TheCountIsZeroAtOnceAndAnAdvertNeverLoadedIsReportedOnceAfterTenSeconds) {
    AdvertsWorld w;
    w.ctx.ExpectErrorLog("AD NOT LOADED{scripted response}");
    w.ctx.store().SetInt(keys::kRestart, 3);
    w.Load();
    w.controller().GameEnd().WinEvent.Raise();
    EXPECT_EQ(w.ctx.store().GetInt(keys::kRestart), 0);  // before the wait has ended
    w.ctx.Simulate(9.8);
    EXPECT_EQ(Count(w.ctx.log(), "AD NOT LOADED"), 0);
    w.ctx.Simulate(0.5);
    EXPECT_EQ(w.ctx.Errors(), std::vector<std::string>{"AD NOT LOADED{scripted response}"});
    w.ctx.Simulate(20.0);
    EXPECT_EQ(Count(w.ctx.log(), "AD NOT LOADED"), 1);
    EXPECT_TRUE(w.sdk.shown().empty());
}

TEST(RestartJustAd, AnInterstitialThatLoadsDuringTheWaitShowsAtTheNextCheck) {
    AdvertsWorld w;
    w.ctx.store().SetInt(keys::kRestart, 3);
    w.Load();
    w.controller().GameEnd().WinEvent.Raise();
    w.ctx.Simulate(3.0);
    w.sdk.SetInterstitialLoaded(w.Unit("RestartJustAd"), true);
    // The limit is one check interval plus 0.02 s, a little over one frame of 1/60 s.
    ASSERT_TRUE(
        w.ctx.RunUntil([&] { return !w.sdk.shown().empty(); }, game::AdShower::kCheckEvery + 0.02));
    EXPECT_FALSE(w.sdk.shown()[0].rewarded);
    w.ctx.Frames(1);
    EXPECT_TRUE(w.CardShown());
    // It logged the request it loaded with.
    EXPECT_TRUE(w.ctx.log().Contains("RestartJustAd: AdRequest(keywords: none"));
}

}  // namespace
}  // namespace restart_just_ad_test
