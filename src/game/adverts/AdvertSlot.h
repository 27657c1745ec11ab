#pragma once
#include <memory>
#include <mutex>

namespace platform {
class RewardedInterstitialAd;
}  // namespace platform

namespace game {

/// Where a rewarded placement keeps the advert its load delivered: the load
/// callback stores it on the network's thread, the waits read it on the main
/// thread, both under the placement's lock. Shared with the load callback, so
/// an answer that comes after its placement is gone lands here harmlessly.
class AdvertSlot {
public:
    void Store(std::shared_ptr<platform::RewardedInterstitialAd> ad);
    std::shared_ptr<platform::RewardedInterstitialAd> Current() const;

private:
    mutable std::mutex _lock;
    std::shared_ptr<platform::RewardedInterstitialAd> _ad;
};

}  // namespace game
