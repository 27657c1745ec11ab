/*
 * Checks the simulated advert network against the engine's clock: a test asks for adverts,
 * simulates frames, then looks at what was answered, when and on which thread. Network ties the
 * SDK to an engine with an empty scene and gathers the answers. Time moves only as frames are
 * simulated, so a test can stop just before or just after a latency or duration ends without
 * sleeping. The counters from Stats are compared with what the callbacks delivered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/SimulatedAdSdk.h"
#include "support/GameTestContext.h"

namespace simulated_ad_sdk_test {
namespace {

/// An empty scene on the simulated network: frames of 1/60 s hand it the clock.
struct Network {
    explicit Network(platform::AdSettings settings, uint64_t seed = 1) : sdk(settings, seed) {
        ctx.engine().SetAds(&sdk);
        ctx.BuildEmpty();
    }
    // The engine holds a bare pointer to the SDK, so it is detached before the members are
    // destroyed.
    ~Network() { ctx.engine().SetAds(nullptr); }

    // One load's outcome: the tests expect either an advert or an error, not both. The time is in
    // engine seconds.
    struct Answer {
        std::shared_ptr<platform::RewardedInterstitialAd> ad;
        std::optional<platform::AdError> error;
        std::thread::id thread;
        double at = 0.0;
    };
    /// Asks for a rewarded advert; its answer lands in `answers`.
    void Load() {
        sdk.LoadRewardedInterstitial(
            "unit", sdk.BuildRequest(), [this](auto ad, const platform::AdError* error) {
                // The error is copied by value, so the answer doesn't rely on the pointer once the
                // callback has returned.
                Answer a{ad, std::nullopt, std::this_thread::get_id(), now()};
                if (error) a.error = *error;
                answers.push_back(a);  // the main thread waits meanwhile
            });
    }
    double now() { return ctx.engine().time().time; }

    // Declared first so that it is destroyed last, after the engine that points to it and the
    // adverts kept in the answers.
    platform::SimulatedAdSdk sdk;
    support::GameTestContext ctx;
    std::vector<Answer> answers;
};

// Sets only what decides a load's outcome; latency, duration and repeat keep their defaults.
platform::AdSettings With(double fill, double fail, bool off = false) {
    platform::AdSettings s;
    s.fill = fill;
    s.fail = fail;
    s.off = off;
    return s;
}

TEST(SimulatedAdSdk, ALoadIsAnsweredOnTheNetworksThreadAtTheFirstFrameAfterItsLatency) {
    platform::AdSettings settings;
    settings.latency = 0.5;
    Network n(settings);
    n.ctx.Frames(1);
    const double asked = n.now();
    n.Load();
    // At 0.45 s the 0.5 s latency is still running; 0.1 s more passes it. The answer must then
    // fall within one frame of the latency, between 0.5 and about 0.517 s, with 1e-6 for rounding.
    n.ctx.Simulate(0.45);
    EXPECT_TRUE(n.answers.empty());
    n.ctx.Simulate(0.1);
    ASSERT_EQ(n.answers.size(), 1u);
    EXPECT_NE(n.answers[0].thread, std::this_thread::get_id());
    EXPECT_GE(n.answers[0].at - asked, 0.5 - 1e-6);
    EXPECT_LT(n.answers[0].at - asked, 0.5 + 1.0 / 60 + 1e-6);
    EXPECT_TRUE(n.answers[0].ad);
}

TEST(SimulatedAdSdk, LoadsComeToWhatTheSettingsSay) {
    struct Case {
        const char* name;
        platform::AdSettings settings;
        int loaded;         // of 200
        const char* error;  // of the others
        int slack = 0;
    };
    // The third and fourth cases keep fill at 1.0, so they also show that a failure or a missing
    // network outranks the fill. Only the half fill needs slack: 200 even draws average 100 with a
    // standard deviation of about 7, so 35 is nearly five deviations. A slack of 0 makes the
    // comparison exact.
    const std::vector<Case> cases{
        {"everything fills", With(1.0, 0.0), 200, ""},
        {"nothing fills", With(0.0, 0.0), 0, "No fill."},
        {"every load fails", With(1.0, 1.0), 0, "Network error."},
        {"no network", With(1.0, 0.0, true), 0, "No network connection."},
        {"half fill", With(0.5, 0.0), 100, "No fill.", 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Network n(c.settings);
        for (int i = 0; i < 200; ++i) n.Load();
        n.ctx.Simulate(1.0);
        ASSERT_EQ(n.answers.size(), 200u);
        int loaded = 0;
        for (const auto& a : n.answers) {
            if (a.ad) {
                ++loaded;
                EXPECT_FALSE(a.error);
            } else {
                ASSERT_TRUE(a.error);
                EXPECT_EQ(a.error->message, c.error);
                EXPECT_NE(a.error->responseInfo.find("unit"), std::string::npos);
            }
        }
        EXPECT_NEAR(loaded, c.loaded, c.slack);
        const platform::AdStats stats = n.sdk.Stats();
        EXPECT_EQ(stats.loadsRequested, 200);
        EXPECT_EQ(stats.loaded, loaded);
        EXPECT_EQ(stats.failed, 200 - loaded);
    }
}

TEST(SimulatedAdSdk, TheSameSeedGivesTheSameAnswersAndAnotherSeedOthers) {
    auto play = [](uint64_t seed) {
        Network n(With(0.5, 0.2), seed);
        for (int i = 0; i < 64; ++i) n.Load();
        n.ctx.Simulate(1.0);
        std::string outcome;
        // One letter per answer, in order of arrival: A for an advert, N for either "No fill." or
        // "Network error."
        for (const auto& a : n.answers) outcome += a.ad ? 'A' : a.error->message[0];
        return outcome;
    };
    EXPECT_EQ(play(5), play(5));
    EXPECT_NE(play(5), play(6));
}

TEST(SimulatedAdSdk, AShownAdvertPlaysItsDurationThenCallsTheRewardBackFromItsThread) {
    struct Case {
        double repeat;
        int callbacks;
    };
    // With repeat at 0.0 the reward is called back once, at 1.0 twice.
    for (const Case& c : {Case{0.0, 1}, Case{1.0, 2}}) {
        SCOPED_TRACE(c.repeat);
        platform::AdSettings settings;
        settings.duration = 2.0;
        settings.repeat = c.repeat;
        Network n(settings);
        n.Load();
        n.ctx.Simulate(1.0);
        ASSERT_TRUE(n.answers.at(0).ad);
        std::vector<std::thread::id> rewards;  // appended while the main thread waits
        n.answers[0].ad->Show(
            [&](const platform::AdReward&) { rewards.push_back(std::this_thread::get_id()); });
        ASSERT_TRUE(n.sdk.OnScreen());
        EXPECT_TRUE(n.sdk.OnScreen()->rewarded);
        // After 1.9 of 2.0 s about 0.1 s remains; the tolerance of 0.02 covers one frame of 1/60
        // s. The next 0.2 s carries the advert past its end.
        n.ctx.Simulate(1.9);
        EXPECT_TRUE(rewards.empty());
        EXPECT_NEAR(n.sdk.OnScreen()->remaining, 0.1, 0.02);
        n.ctx.Simulate(0.2);
        EXPECT_FALSE(n.sdk.OnScreen());
        ASSERT_EQ(static_cast<int>(rewards.size()), c.callbacks);
        for (auto id : rewards) EXPECT_NE(id, std::this_thread::get_id());
        const platform::AdStats stats = n.sdk.Stats();
        EXPECT_EQ(stats.shown, 1);
        // Counts adverts, not callbacks, so it stays 1 even when the reward is called back twice.
        EXPECT_EQ(stats.playedToEnd, 1);
        EXPECT_EQ(stats.rewardsCalledBack, c.callbacks);
    }
}

TEST(SimulatedAdSdk, AnAdvertClosedEarlyNeverRewardsAndAnAdvertObjectShowsOnce) {
    Network n(platform::AdSettings{});
    n.Load();
    n.ctx.Simulate(1.0);
    auto ad = n.answers.at(0).ad;
    int rewards = 0;
    ad->Show([&](const platform::AdReward&) { ++rewards; });
    n.ctx.Simulate(1.0);
    n.sdk.CloseOnScreen();
    EXPECT_FALSE(n.sdk.OnScreen());
    // Runs well past the time the advert would have ended, so a reward that was merely late would
    // show up here.
    n.ctx.Simulate(10.0);
    EXPECT_EQ(rewards, 0);
    // The screen is already empty, so this call is refused because the advert object is spent, not
    // because another advert is in the way.
    ad->Show([&](const platform::AdReward&) { ++rewards; });
    EXPECT_FALSE(n.sdk.OnScreen());
    const platform::AdStats stats = n.sdk.Stats();
    EXPECT_EQ(stats.shown, 1);
    EXPECT_EQ(stats.closedEarly, 1);
    EXPECT_EQ(stats.playedToEnd, 0);
}

TEST(SimulatedAdSdk, OneAdvertIsOnScreenAtATime) {
    Network n(platform::AdSettings{});
    n.Load();
    n.Load();
    n.ctx.Simulate(1.0);
    // The empty reward callback must be accepted too, as this advert plays to its end during the
    // wait below.
    n.answers.at(0).ad->Show({});
    n.answers.at(1).ad->Show({});
    EXPECT_EQ(n.sdk.Stats().shown, 1);
    n.ctx.Simulate(6.0);
    n.answers.at(1).ad->Show({});  // refused before, so it may still play
    EXPECT_EQ(n.sdk.Stats().shown, 2);
}

// An interstitial has no load callback here: the caller polls IsLoaded, which turns true only
// after the latency has passed in simulated frames.
TEST(SimulatedAdSdk, AnInterstitialReportsLoadedOnceItsAnswerCameAndShowsOnce) {
    Network n(platform::AdSettings{});
    auto ad = n.sdk.CreateInterstitial("inter");
    ad->Load(n.sdk.BuildRequest());
    EXPECT_FALSE(ad->IsLoaded());
    n.ctx.Simulate(0.6);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_NE(ad->ResponseInfo().find("filled"), std::string::npos);
    ad->Show();
    ASSERT_TRUE(n.sdk.OnScreen());
    EXPECT_FALSE(n.sdk.OnScreen()->rewarded);
    // Lets the first showing finish, so that the second Show meets a free screen and can fail only
    // because the interstitial was used.
    n.ctx.Simulate(5.1);
    ad->Show();
    EXPECT_FALSE(n.sdk.OnScreen());
    EXPECT_EQ(n.sdk.Stats().interstitialsShown, 1);
}

TEST(SimulatedAdSdk, InitialisingAnswersFromItsThreadAtTheNextFrame) {
    Network n(platform::AdSettings{});
    std::optional<std::thread::id> answered;
    n.sdk.Initialize([&] { answered = std::this_thread::get_id(); });
    // The callback must not run inside Initialize itself; it waits for a frame.
    EXPECT_FALSE(answered);
    n.ctx.Frames(1);
    ASSERT_TRUE(answered);
    EXPECT_NE(*answered, std::this_thread::get_id());
    EXPECT_EQ(n.sdk.Stats().initialisations, 1);
}

}  // namespace
}  // namespace simulated_ad_sdk_test
