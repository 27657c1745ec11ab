#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "platform/ads/AdSdk.h"
#include "platform/ads/AdSettings.h"

namespace platform {

/// An advert network that behaves like a real one: it answers on a thread of
/// its own, delivers loads after a latency, fails some of them, and calls the
/// reward callback from its thread (sometimes twice, as real networks do).
///
/// Its clock is the game's: the engine hands it the game time at the start of
/// every frame, and whatever falls due by then is delivered on the network's
/// thread before that frame's game code runs. So a seed gives the same run,
/// headless or in a window, while every callback still comes from another thread.
///
/// A browser page without shared memory has no threads: there the due answers
/// run on the main thread at the same point of the frame, in the same order.
///
/// One advert is on screen at a time; it plays for `duration` seconds of game
/// time unless the player closes it first (then no reward). An advert object
/// shows once: asking again shows nothing.
class SimulatedAdSdk final : public AdSdk {
public:
    SimulatedAdSdk(AdSettings settings, uint64_t seed);
    /// Stops the thread; answers not yet delivered are dropped.
    ~SimulatedAdSdk() override;
    SimulatedAdSdk(const SimulatedAdSdk&) = delete;
    SimulatedAdSdk& operator=(const SimulatedAdSdk&) = delete;

    void Initialize(std::function<void()> done) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                  RewardedLoadCallback callback) override;

    void AdvanceTo(double gameTime) override;
    std::optional<AdOnScreen> OnScreen() const override;
    void CloseOnScreen() override;
    AdStats Stats() const override;

    const AdSettings& settings() const { return _settings; }

private:
    class Interstitial;
    class Rewarded;
    friend class Interstitial;
    friend class Rewarded;

    /// What a load comes to, drawn on the network's thread.
    struct Outcome {
        bool filled = false;
        std::string error;
        std::string responseInfo;
    };
    /// A piece of work for the network's thread, due at a game time.
    struct Delivery {
        double due;
        uint64_t order;
        std::function<void()> run;
    };
    /// The advert on screen (main thread only).
    struct Screen {
        std::string unitId;
        bool rewarded = false;
        double endsAt = 0.0;
        RewardedInterstitialAd::EarnedCallback onEarned;
    };

    /// Queues work for the thread at `due` (from any thread).
    void Post(double due, std::function<void()> run);
    /// On the thread: what the load of `unitId` comes to.
    Outcome Answer(const std::string& unitId);
    /// Main thread: puts an advert on screen unless one is there already.
    bool Present(const std::string& unitId, bool rewarded,
                 RewardedInterstitialAd::EarnedCallback onEarned);
    /// Main thread: the advert on screen has played to the end.
    void PlayedToEnd();
    void Run();
    /// Pops and runs one due delivery, unlocking around it; false when none is due.
    bool RunOneDue(std::unique_lock<std::mutex>& lock);
    bool DueLocked() const;

    const AdSettings _settings;
    std::mt19937_64 _random;  // the thread's only

    mutable std::mutex _lock;
    std::condition_variable _wake;   // the thread: work is due, or stop
    std::condition_variable _idle;   // the main thread: nothing due is left
    std::vector<Delivery> _pending;  // a heap by (due, order)
    uint64_t _order = 0;
    double _now = 0.0;        // the game time handed over last (under _lock)
    bool _advancing = false;  // the main thread waits in AdvanceTo: deliveries may run
    bool _busy = false;       // the thread is running a delivery
    bool _stop = false;

    double _mainNow = 0.0;  // the main thread's copy of the clock
    std::optional<Screen> _screen;

    struct Counters {
        std::atomic<int> initialisations{0}, loadsRequested{0}, loaded{0}, failed{0}, shown{0},
            closedEarly{0}, playedToEnd{0}, rewardsCalledBack{0}, interstitialsShown{0};
    } _count;

    std::thread _thread;  // last: it starts once everything above exists (where there are threads)
};

}  // namespace platform
