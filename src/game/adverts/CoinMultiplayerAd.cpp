/*
 * Supplies the multiplier placement's parts of the rewarded flow: the reward goes to TotalScore,
 * which also decides whether a press still counts.
 */
#include "game/adverts/CoinMultiplayerAd.h"

#include "game/game_flow/TotalScore.h"
#include "platform/ads/AdRequest.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void CoinMultiplayerAd::Describe(platform::TypeBuilder<CoinMultiplayerAd>& t) {
    t.Field("ADUnitId", &CoinMultiplayerAd::ADUnitId)
        .Field("_totalScore", &CoinMultiplayerAd::_totalScore)
        .Operation("ShowRewardedInterstitialAd", &CoinMultiplayerAd::ShowRewardedInterstitialAd);
}

void CoinMultiplayerAd::ApplyReward() {
    _totalScore->AddMultiplayer();
}

// With no TotalScore set, the offer stands.
bool CoinMultiplayerAd::Offered() const {
    const TotalScore* total = _totalScore.get();
    return !total || !total->Continued();
}

RewardedAdShower::LoadReport CoinMultiplayerAd::MakeLoadReport() const {
    // The identifier is copied because the load may answer after this component is gone; it is
    // logged on success too.
    return [unitId = ADUnitId](platform::Log& log, const platform::AdError* error) {
        log.Info(unitId);
        if (error) log.Error(error->responseInfo);
    };
}

}  // namespace game
