#include "game/adverts/ReviveAd.h"

#include "game/game_flow/Reviver.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void ReviveAd::Describe(platform::TypeBuilder<ReviveAd>& t) {
    t.Field("adUnitId", &ReviveAd::adUnitId)
        .Field("reviver", &ReviveAd::reviver)
        .Operation("ShowRewardedInterstitialAd", &ReviveAd::ShowRewardedInterstitialAd);
}

void ReviveAd::ApplyReward() {
    reviver->Revive();
}

// A failed revive load keeps no advert and says nothing.
RewardedAdShower::LoadReport ReviveAd::MakeLoadReport() const {
    return {};
}

}  // namespace game
