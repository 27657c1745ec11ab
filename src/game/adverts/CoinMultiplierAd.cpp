#include "game/adverts/CoinMultiplierAd.h"

#include "game/game_flow/TotalScore.h"
#include "platform/ads/AdRequest.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void CoinMultiplierAd::Describe(platform::TypeBuilder<CoinMultiplierAd>& t) {
    t.Field("ADUnitId", &CoinMultiplierAd::ADUnitId)
        .Field("_totalScore", &CoinMultiplierAd::_totalScore)
        .Operation("ShowRewardedInterstitialAd", &CoinMultiplierAd::ShowRewardedInterstitialAd);
}

void CoinMultiplierAd::ApplyReward() {
    _totalScore->AddMultiplier();
}

bool CoinMultiplierAd::Offered() const {
    const TotalScore* total = _totalScore.get();
    return !total || !total->Continued();
}

RewardedAdShower::LoadReport CoinMultiplierAd::MakeLoadReport() const {
    return [unitId = ADUnitId](platform::Log& log, const platform::AdError* error) {
        log.Info(unitId);
        if (error) log.Error(error->responseInfo);
    };
}

}  // namespace game
