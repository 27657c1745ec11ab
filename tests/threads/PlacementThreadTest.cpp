#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "game/adverts/AdvertsWorld.h"

namespace placement_thread_test {
namespace {

using advertsfixture::AdvertsWorld;

// The network answers on a thread of its own, at any moment, while the main
// thread runs frames: nothing it hands over may be a bare write the main
// thread reads meanwhile (ThreadSanitizer runs these too).

TEST(PlacementThreads, AnAdvertDeliveredFromAnotherThreadDuringTheWaitIsShownAndItsRewardPaidOnce) {
    AdvertsWorld w;
    w.Load();
    auto* placement = w.Find<game::CoinAddAd>();
    placement->ShowRewardedInterstitialAd();  // the wait polls the advert every 0.2 s
    std::atomic<bool> delivered{false};
    std::thread network([&] { delivered = w.sdk.Deliver(w.Unit("CoinAddAd")); });
    // Frames run meanwhile, each check reading the placement's advert.
    while (!delivered.load()) w.ctx.Frames(1);
    ASSERT_TRUE(w.ctx.RunUntil([&] { return !w.sdk.shown().empty(); }, 1.0));
    network.join();
    std::thread rewards([&] { w.sdk.Earn(2); });
    for (int i = 0; i < 30; ++i) w.ctx.Frames(1);
    rewards.join();
    w.ctx.Frames(1);
    EXPECT_EQ(w.Money(), 2500);
}

TEST(PlacementThreads, AnswersFromAnotherThreadRacingASceneReloadEndCleanly) {
    AdvertsWorld w;
    w.Load();
    std::atomic<bool> stop{false};
    std::thread network([&] {
        while (!stop.load()) {
            w.sdk.Deliver(w.Unit("CoinAddAd"));
            w.sdk.Earn();
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 20; ++i) {
        if (auto* placement = w.Find<game::CoinAddAd>()) placement->ShowRewardedInterstitialAd();
        w.ctx.Frames(3);
        w.ctx.engine().LoadScene();
        w.ctx.Frames(2);
    }
    stop = true;
    network.join();
    w.ctx.Frames(2);
    // Each scene's one advert pays at most once.
    EXPECT_LE(w.Money(), 20 * 2500);
    EXPECT_EQ(w.Money() % 2500, 0);
}

}  // namespace
}  // namespace placement_thread_test
