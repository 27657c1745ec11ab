#pragma once
#include "platform/ads/AdSdk.h"

namespace platform {

/// The SDK an engine has until it is given one: requests go out and nothing ever
/// answers, so adverts never load and nothing is logged.
class SilentAdSdk final : public AdSdk {
public:
    void Initialize(std::function<void()> done) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                  RewardedLoadCallback callback) override;
};

}  // namespace platform
