/*
 * Implements an SDK that drops every request: callbacks are neither kept nor called, and
 * CreateInterstitial returns a real object that never reports itself loaded, so a caller can use
 * it without a null check.
 */
#include "platform/ads/SilentAdSdk.h"

namespace platform {

namespace {

class SilentInterstitial final : public InterstitialAd {
public:
    void Load(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
    std::string ResponseInfo() const override { return "(no response)"; }
};

}  // namespace

void SilentAdSdk::Initialize(std::function<void()>) {}

std::shared_ptr<InterstitialAd> SilentAdSdk::CreateInterstitial(const std::string&) {
    return std::make_shared<SilentInterstitial>();
}

void SilentAdSdk::LoadRewardedInterstitial(const std::string&, const AdRequest&,
                                           RewardedLoadCallback) {}

}  // namespace platform
