#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdRequest.h"

namespace platform {

/// An interstitial advert of one advert unit, made by the SDK.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    /// Asks the network for an advert; `IsLoaded` turns true once one has come.
    virtual void Load(const AdRequest& request) = 0;
    /// Whether an advert has come and can be shown. Safe on the main thread
    /// while the network's thread answers.
    virtual bool IsLoaded() const = 0;
    /// Puts the advert on screen.
    virtual void Show() = 0;
    /// The response information of the last load, as text.
    virtual std::string ResponseInfo() const = 0;
};

/// A rewarded interstitial advert that a load has delivered.
class RewardedInterstitialAd {
public:
    using EarnedCallback = std::function<void(const AdReward&)>;
    virtual ~RewardedInterstitialAd() = default;
    /// Puts the advert on screen; `onEarned` is called, possibly on the
    /// network's own thread, when the player has earned the reward.
    virtual void Show(EarnedCallback onEarned) = 0;
};

/// Counts of what the network did in a run, for the run's report.
struct AdStats {
    int initialisations = 0;
    int loadsRequested = 0;
    int loaded = 0;
    int failed = 0;
    int shown = 0;
    int closedEarly = 0;
    int playedToEnd = 0;
    int rewardsCalledBack = 0;
    int interstitialsShown = 0;
};

/// The advert now on screen, as the card that covers the game draws it.
struct AdOnScreen {
    std::string unitId;
    bool rewarded = false;
    double remaining = 0.0;  ///< seconds until it has played to the end
    double duration = 0.0;
};

/// The advertising SDK as the game sees it. Load and reward callbacks may come
/// on a thread of the SDK's own; everything else is called on the main thread.
class AdSdk {
public:
    using RewardedLoadCallback =
        std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, const AdError* error)>;

    virtual ~AdSdk() = default;

    /// Starts the SDK; `done` is called when it has initialised.
    virtual void Initialize(std::function<void()> done) = 0;
    /// The default request: no keywords, no extras, no targeting.
    virtual AdRequest BuildRequest() const { return AdRequest{}; }
    /// A new interstitial advert for an advert unit, not yet loaded.
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    /// Loads a rewarded interstitial advert; `callback` receives the advert, or
    /// null and the load error.
    virtual void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                          RewardedLoadCallback callback) = 0;

    // The runtime's side, not the game's.

    /// The engine's clock at the start of every frame: what is due by then is
    /// delivered before the frame's game code runs.
    virtual void AdvanceTo(double /*gameTime*/) {}
    /// The advert on screen now, or nothing.
    virtual std::optional<AdOnScreen> OnScreen() const { return std::nullopt; }
    /// The player closes the advert on screen (early or not).
    virtual void CloseOnScreen() {}
    virtual AdStats Stats() const { return {}; }
};

}  // namespace platform
