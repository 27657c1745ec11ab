/*
 * Supplies the coin placement's parts of the rewarded flow: the scene fields, the button
 * operation, the payment into MoneyKeeper and the load report.
 */
#include "game/adverts/CoinAddAd.h"

#include "game/scoring/MoneyKeeper.h"
#include "platform/ads/AdRequest.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void CoinAddAd::Describe(platform::TypeBuilder<CoinAddAd>& t) {
    t.Field("adUnitId", &CoinAddAd::adUnitId)
        .Field("MoneyKeeper", &CoinAddAd::MoneyKeeper)
        .Operation("ShowRewardedInterstitialAd", &CoinAddAd::ShowRewardedInterstitialAd);
}

void CoinAddAd::ApplyReward() {
    MoneyKeeper->IncreaseMoney(kReward);
}

// The returned function captures nothing, so it can still run after the placement is destroyed.
RewardedAdShower::LoadReport CoinAddAd::MakeLoadReport() const {
    return [](platform::Log& log, const platform::AdError* error) {
        if (!error) return;
        log.Error(error->message);
        log.Error(error->responseInfo);
    };
}

}  // namespace game
