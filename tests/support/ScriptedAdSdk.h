#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdSdk.h"

namespace support {

/// An advert network that a test drives by hand: loads wait until the test
/// answers them (`Deliver`, `Fail`), a shown advert stays on screen until the
/// test earns its reward (`Earn`) or the player closes it; an advert shown while
/// another is up waits under it, as full-screen adverts stack. Answers and rewards
/// run on the thread that calls them, so a test may call them from a thread of
/// its own, as a real network would.
class ScriptedAdSdk : public platform::AdSdk {
public:
    struct Load {
        std::string unitId;
        RewardedLoadCallback callback;
        bool answered = false;
    };
    struct Showing {
        std::string unitId;
        bool rewarded = false;
        platform::RewardedInterstitialAd::EarnedCallback onEarned;
    };
    class Interstitial;

    void Initialize(std::function<void()> done) override;
    std::shared_ptr<platform::InterstitialAd> CreateInterstitial(
        const std::string& unitId) override;
    void LoadRewardedInterstitial(const std::string& unitId, const platform::AdRequest& request,
                                  RewardedLoadCallback callback) override;
    std::optional<platform::AdOnScreen> OnScreen() const override;
    void CloseOnScreen() override;

    /// Answers the oldest unanswered load of `unitId` with an advert; false when none waits.
    bool Deliver(const std::string& unitId);
    /// Answers it with a load error.
    bool Fail(const std::string& unitId, const std::string& message, const std::string& info);
    /// The advert on screen has played to its end: its reward callback is called
    /// `times` times (real networks sometimes call twice) and it leaves the screen.
    void Earn(int times = 1);
    /// Whether the interstitial of `unitId` loads (it reports loaded from then on).
    void SetInterstitialLoaded(const std::string& unitId, bool loaded);

    int initialisations() const { return _initialisations; }
    size_t LoadsOf(const std::string& unitId) const;
    /// Every advert put on screen, in order.
    std::vector<Showing> shown() const;
    int closed() const { return _closed; }

private:
    friend class Interstitial;
    friend class ScriptedRewarded;
    void Present(Showing showing);
    Load* Oldest(const std::string& unitId);
    /// Marks the oldest unanswered load of the unit answered and hands back its
    /// callback, to be called outside the lock; nothing when none waits.
    std::optional<RewardedLoadCallback> Answer(const std::string& unitId);
    void NextOnScreenLocked();

    mutable std::mutex _lock;
    std::vector<Load> _loads;
    std::vector<std::shared_ptr<Interstitial>> _interstitials;
    std::vector<Showing> _shown;
    std::optional<size_t> _onScreen;
    int _initialisations = 0;
    int _closed = 0;
};

}  // namespace support
