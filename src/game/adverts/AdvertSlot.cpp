/*
 * Guards one shared advert pointer with a mutex; Current returns a copy, which keeps that advert
 * alive after a later Store.
 */
#include "game/adverts/AdvertSlot.h"

#include "platform/ads/AdSdk.h"

namespace game {

void AdvertSlot::Store(std::shared_ptr<platform::RewardedInterstitialAd> ad) {
    std::lock_guard<std::mutex> hold(_lock);
    _ad = std::move(ad);
}

std::shared_ptr<platform::RewardedInterstitialAd> AdvertSlot::Current() const {
    std::lock_guard<std::mutex> hold(_lock);
    return _ad;
}

}  // namespace game
