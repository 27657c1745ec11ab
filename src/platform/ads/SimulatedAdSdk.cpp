#include "platform/ads/SimulatedAdSdk.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace platform {

namespace {

// Slack for clocks built by adding frame steps: ten steps of 0.1 give 0.9999999999999999, which
// still counts as 1.0.
constexpr double kEpsilon = 1e-9;

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;  // a page without shared memory
#else
constexpr bool kThreads = true;
#endif

// Ordering for the standard heap functions, which put the largest element in front: calling the
// later delivery smaller brings the earliest to the front. Equal due times fall back to the
// posting order, so answers due together keep it.
bool Later(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

}  // namespace

/// An interstitial of the simulated network: `loaded` and the response text are
/// written on the network's thread and read on the main thread.
class SimulatedAdSdk::Interstitial final : public InterstitialAd,
                                           public std::enable_shared_from_this<Interstitial> {
public:
    Interstitial(SimulatedAdSdk& sdk, std::string unitId) : _sdk(sdk), _unitId(std::move(unitId)) {}

    void Load(const AdRequest&) override {
        ++_sdk._count.loadsRequested;
        const double due = _sdk._mainNow + (_sdk._settings.off ? 0.0 : _sdk._settings.latency);
        // The captured shared pointer keeps the advert alive until its answer arrives, even if the
        // game has dropped it.
        _sdk.Post(
            due, [self = shared_from_this()] { self->Answered(self->_sdk.Answer(self->_unitId)); });
    }
    bool IsLoaded() const override { return _loaded.load(); }
    void Show() override {
        if (!_loaded.load() || _shown) return;
        // A refusal leaves `_shown` false, so the advert can still be shown once the screen is
        // free.
        if (!_sdk.Present(_unitId, false, {})) return;
        _shown = true;
        ++_sdk._count.interstitialsShown;
    }
    std::string ResponseInfo() const override {
        std::lock_guard<std::mutex> hold(_lock);
        return _responseInfo;
    }

private:
    void Answered(const Outcome& outcome) {
        {
            std::lock_guard<std::mutex> hold(_lock);
            _responseInfo = outcome.responseInfo;
        }
        // Stored after the text, so a reader that sees the advert loaded also finds its response.
        _loaded.store(outcome.filled);
    }

    SimulatedAdSdk& _sdk;
    const std::string _unitId;
    std::atomic<bool> _loaded{false};
    mutable std::mutex _lock;
    std::string _responseInfo = "(no response yet)";
    bool _shown = false;  // main thread only
};

/// A rewarded advert that a load delivered; shown on the main thread.
class SimulatedAdSdk::Rewarded final : public RewardedInterstitialAd {
public:
    Rewarded(SimulatedAdSdk& sdk, std::string unitId) : _sdk(sdk), _unitId(std::move(unitId)) {}

    void Show(EarnedCallback onEarned) override {
        if (_shown) return;  // an advert object plays once
        if (_sdk.Present(_unitId, true, std::move(onEarned))) _shown = true;
    }

private:
    SimulatedAdSdk& _sdk;
    const std::string _unitId;
    bool _shown = false;
};

SimulatedAdSdk::SimulatedAdSdk(AdSettings settings, uint64_t seed)
    : _settings(settings), _random(seed) {
    if constexpr (kThreads) _thread = std::thread([this] { Run(); });
}

SimulatedAdSdk::~SimulatedAdSdk() {
    {
        // Set under the lock so the thread cannot check the flag, miss the wake-up and sleep on. A
        // delivery already running finishes before the join returns.
        std::lock_guard<std::mutex> hold(_lock);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void SimulatedAdSdk::Initialize(std::function<void()> done) {
    ++_count.initialisations;
    Post(_mainNow, [done = std::move(done)] {
        if (done) done();
    });
}

std::shared_ptr<InterstitialAd> SimulatedAdSdk::CreateInterstitial(const std::string& unitId) {
    return std::make_shared<Interstitial>(*this, unitId);
}

void SimulatedAdSdk::LoadRewardedInterstitial(const std::string& unitId, const AdRequest&,
                                              RewardedLoadCallback callback) {
    ++_count.loadsRequested;
    const double due = _mainNow + (_settings.off ? 0.0 : _settings.latency);
    Post(due, [this, unitId, callback = std::move(callback)] {
        const Outcome outcome = Answer(unitId);
        if (!callback) return;
        if (outcome.filled) {
            callback(std::make_shared<Rewarded>(*this, unitId), nullptr);
        } else {
            // The error lives on this stack, so the callback may use the pointer only until it
            // returns.
            const AdError error{outcome.error, outcome.responseInfo};
            callback(nullptr, &error);
        }
    });
}

SimulatedAdSdk::Outcome SimulatedAdSdk::Answer(const std::string& unitId) {
    Outcome outcome;
    if (_settings.off) {
        outcome.error = "No network connection.";
    } else if (Random::Share(_random) < _settings.fail) {
        outcome.error = "Network error.";
    } else if (Random::Share(_random) < _settings.fill) {
        outcome.filled = true;
    } else {
        outcome.error = "No fill.";
    }
    outcome.responseInfo = "{ unit: " + unitId +
                           ", answer: " + (outcome.filled ? std::string("filled") : outcome.error) +
                           " }";
    ++(outcome.filled ? _count.loaded : _count.failed);
    return outcome;
}

bool SimulatedAdSdk::Present(const std::string& unitId, bool rewarded,
                             RewardedInterstitialAd::EarnedCallback onEarned) {
    if (_screen) return false;  // one advert on screen at a time
    _screen = Screen{unitId, rewarded, _mainNow + _settings.duration, std::move(onEarned)};
    ++_count.shown;
    return true;
}

void SimulatedAdSdk::PlayedToEnd() {
    Screen screen = std::move(*_screen);
    _screen.reset();
    ++_count.playedToEnd;
    if (!screen.rewarded) return;
    Post(_mainNow, [this, onEarned = std::move(screen.onEarned)] {
        const int times = Random::Share(_random) < _settings.repeat ? 2 : 1;
        for (int i = 0; i < times; ++i) {
            ++_count.rewardsCalledBack;
            if (onEarned) onEarned(AdReward{"coins", 1});
        }
    });
}

void SimulatedAdSdk::AdvanceTo(double gameTime) {
    _mainNow = gameTime;
    // Done before the deliveries, so the reward is due in this same call: an advert of 5 seconds
    // shown at 10 ends at 15, and AdvanceTo(15) also calls its reward back.
    if (_screen && gameTime + kEpsilon >= _screen->endsAt) PlayedToEnd();
    std::unique_lock<std::mutex> lock(_lock);
    _now = gameTime;
    if constexpr (!kThreads) {
        while (RunOneDue(lock)) {
        }
        return;
    }
    if (!DueLocked()) return;
    // The thread delivers only while the main thread waits here: between frames
    // nothing arrives, so every frame sees the same answers whatever the timing.
    _advancing = true;
    _wake.notify_all();
    // Both conditions are needed: a running delivery has already left the queue, and it may post
    // more work that is due now.
    _idle.wait(lock, [this] { return !_busy && !DueLocked(); });
    _advancing = false;
}

std::optional<AdOnScreen> SimulatedAdSdk::OnScreen() const {
    if (!_screen) return std::nullopt;
    return AdOnScreen{_screen->unitId, _screen->rewarded, std::max(0.0, _screen->endsAt - _mainNow),
                      _settings.duration};
}

void SimulatedAdSdk::CloseOnScreen() {
    if (!_screen) return;
    // Closed before its end: no reward is ever called back.
    _screen.reset();
    ++_count.closedEarly;
}

AdStats SimulatedAdSdk::Stats() const {
    return AdStats{_count.initialisations.load(),
                   _count.loadsRequested.load(),
                   _count.loaded.load(),
                   _count.failed.load(),
                   _count.shown.load(),
                   _count.closedEarly.load(),
                   _count.playedToEnd.load(),
                   _count.rewardsCalledBack.load(),
                   _count.interstitialsShown.load()};
}

void SimulatedAdSdk::Post(double due, std::function<void()> run) {
    {
        std::lock_guard<std::mutex> hold(_lock);
        _pending.push_back(Delivery{due, _order++, std::move(run)});
        std::push_heap(_pending.begin(), _pending.end(), Later<Delivery, Delivery>);
    }
    _wake.notify_all();
}

bool SimulatedAdSdk::DueLocked() const {
    return !_pending.empty() && _pending.front().due <= _now + kEpsilon;
}

void SimulatedAdSdk::Run() {
    std::unique_lock<std::mutex> lock(_lock);
    while (true) {
        // Post also wakes the thread between frames, but without `_advancing` it goes back to
        // sleep.
        _wake.wait(lock, [this] { return _stop || (_advancing && DueLocked()); });
        if (_stop) return;
        RunOneDue(lock);
        _idle.notify_all();
    }
}

bool SimulatedAdSdk::RunOneDue(std::unique_lock<std::mutex>& lock) {
    if (!DueLocked()) return false;
    std::pop_heap(_pending.begin(), _pending.end(), Later<Delivery, Delivery>);
    Delivery delivery = std::move(_pending.back());
    _pending.pop_back();
    _busy = true;
    // Run unlocked, since the callback may reach Post, which takes this same non-recursive lock.
    lock.unlock();
    try {
        delivery.run();
    } catch (...) {
        // A callback that throws must not take the network's thread down;
        // the game's own callbacks catch and log what they care about.
    }
    lock.lock();
    _busy = false;
    return true;
}

}  // namespace platform
