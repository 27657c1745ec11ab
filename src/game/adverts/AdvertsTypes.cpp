#include "game/adverts/AdvertsTypes.h"

#include "game/adverts/AdInit.h"
#include "game/adverts/CoinAddAd.h"
#include "game/adverts/CoinMultiplierAd.h"
#include "game/adverts/MainThreadWorker.h"
#include "game/adverts/RestartJustAd.h"
#include "game/adverts/ReviveAd.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddAdvertsTypes(std::vector<platform::TypeInfo>& types) {
    platform::AddType<MainThreadWorker>(types);
    platform::AddType<AdInit>(types);
    platform::AddType<CoinAddAd>(types);
    platform::AddType<CoinMultiplierAd>(types);
    platform::AddType<ReviveAd>(types);
    platform::AddType<RestartJustAd>(types);
}

std::vector<std::string> AdvertPlacementNames() {
    return {CoinAddAd::kTypeName, CoinMultiplierAd::kTypeName, ReviveAd::kTypeName,
            RestartJustAd::kTypeName};
}

}  // namespace game
