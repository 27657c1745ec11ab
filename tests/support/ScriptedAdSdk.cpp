/*
 * Plays the part of an advert SDK whose answers come from the test. Load requests and showings are
 * recorded in lists; the test then delivers, fails, earns or closes when it chooses. One lock
 * guards the lists, and the load and reward callbacks are called after it is released, so they may
 * call back into this object.
 */
#include "support/ScriptedAdSdk.h"

namespace support {

// The flag and the counter are atomic because they are used without the SDK's lock, while
// SetInterstitialLoaded may run on another thread. Load only counts: the advert becomes loaded
// when the test says so.
class ScriptedAdSdk::Interstitial : public platform::InterstitialAd {
public:
    Interstitial(ScriptedAdSdk& sdk, std::string unitId) : sdk(sdk), unitId(std::move(unitId)) {}
    void Load(const platform::AdRequest&) override { ++loadsRequested; }
    bool IsLoaded() const override { return loaded.load(); }
    void Show() override { sdk.Present({unitId, false, {}}); }
    std::string ResponseInfo() const override { return "{scripted response}"; }

    ScriptedAdSdk& sdk;
    const std::string unitId;
    std::atomic<bool> loaded{false};
    std::atomic<int> loadsRequested{0};
};

class ScriptedRewarded : public platform::RewardedInterstitialAd {
public:
    ScriptedRewarded(ScriptedAdSdk& sdk, std::string unitId)
        : _sdk(sdk), _unitId(std::move(unitId)) {}
    void Show(EarnedCallback onEarned) override {
        _sdk.Present({_unitId, true, std::move(onEarned)});
    }

private:
    ScriptedAdSdk& _sdk;
    std::string _unitId;
};

// `done` runs inside this call, before it returns.
void ScriptedAdSdk::Initialize(std::function<void()> done) {
    ++_initialisations;
    if (done) done();
}

std::shared_ptr<platform::InterstitialAd> ScriptedAdSdk::CreateInterstitial(
    const std::string& unitId) {
    auto ad = std::make_shared<Interstitial>(*this, unitId);
    std::lock_guard<std::mutex> hold(_lock);
    _interstitials.push_back(ad);
    return ad;
}

void ScriptedAdSdk::LoadRewardedInterstitial(const std::string& unitId, const platform::AdRequest&,
                                             RewardedLoadCallback callback) {
    std::lock_guard<std::mutex> hold(_lock);
    _loads.push_back({unitId, std::move(callback), false});
}

// Call with _lock held, and use the pointer only while it is: a new load may move the list's
// items.
ScriptedAdSdk::Load* ScriptedAdSdk::Oldest(const std::string& unitId) {
    for (Load& load : _loads)
        if (load.unitId == unitId && !load.answered) return &load;
    return nullptr;
}

// Marks the load answered and copies its callback under the lock, so a request is answered once
// and the caller can run the callback unlocked. Two requests for one unit are answered oldest
// first.
std::optional<ScriptedAdSdk::RewardedLoadCallback> ScriptedAdSdk::Answer(
    const std::string& unitId) {
    std::lock_guard<std::mutex> hold(_lock);
    Load* load = Oldest(unitId);
    if (!load) return std::nullopt;
    load->answered = true;
    return load->callback;
}

bool ScriptedAdSdk::Deliver(const std::string& unitId) {
    const auto callback = Answer(unitId);
    if (!callback) return false;
    (*callback)(std::make_shared<ScriptedRewarded>(*this, unitId), nullptr);
    return true;
}

bool ScriptedAdSdk::Fail(const std::string& unitId, const std::string& message,
                         const std::string& info) {
    const auto callback = Answer(unitId);
    if (!callback) return false;
    const platform::AdError error{message, info};
    (*callback)(nullptr, &error);
    return true;
}

// Takes the advert off the screen first and then pays out `times` rewards; 0 dismisses it without
// one. This does not count in _closed, unlike CloseOnScreen.
void ScriptedAdSdk::Earn(int times) {
    platform::RewardedInterstitialAd::EarnedCallback onEarned;
    {
        std::lock_guard<std::mutex> hold(_lock);
        if (!_onScreen) return;
        onEarned = _shown[*_onScreen].onEarned;
        NextOnScreenLocked();
    }
    for (int i = 0; i < times && onEarned; ++i) onEarned(platform::AdReward{"coins", 1});
}

void ScriptedAdSdk::SetInterstitialLoaded(const std::string& unitId, bool loaded) {
    std::lock_guard<std::mutex> hold(_lock);
    for (auto& ad : _interstitials)
        if (ad->unitId == unitId) ad->loaded = loaded;
}

std::optional<platform::AdOnScreen> ScriptedAdSdk::OnScreen() const {
    std::lock_guard<std::mutex> hold(_lock);
    if (!_onScreen) return std::nullopt;
    const Showing& s = _shown[*_onScreen];
    return platform::AdOnScreen{s.unitId, s.rewarded, 1.0, 1.0};
}

void ScriptedAdSdk::CloseOnScreen() {
    std::lock_guard<std::mutex> hold(_lock);
    if (!_onScreen) return;
    NextOnScreenLocked();
    ++_closed;
}

// Counts answered requests as well as waiting ones.
size_t ScriptedAdSdk::LoadsOf(const std::string& unitId) const {
    std::lock_guard<std::mutex> hold(_lock);
    size_t n = 0;
    for (const Load& load : _loads) n += load.unitId == unitId;
    return n;
}

std::vector<ScriptedAdSdk::Showing> ScriptedAdSdk::shown() const {
    std::lock_guard<std::mutex> hold(_lock);
    return _shown;
}

// With A on screen, presenting B only adds it to the list; B comes up once A is closed or earned.
void ScriptedAdSdk::Present(Showing showing) {
    std::lock_guard<std::mutex> hold(_lock);
    _shown.push_back(std::move(showing));
    // A second advert waits under the first, as full-screen adverts stack.
    if (!_onScreen) _onScreen = _shown.size() - 1;
}

// Call with _lock held and an advert on screen, as the index is read unchecked. Showings stay in
// the list and the index moves on: with two shown it goes from 0 to 1, then to none.
void ScriptedAdSdk::NextOnScreenLocked() {
    if (*_onScreen + 1 < _shown.size()) {
        ++*_onScreen;
    } else {
        _onScreen.reset();
    }
}

}  // namespace support
