#include "game/adverts/AdvertsTypes.h"

#include "game/adverts/AdInit.h"
#include "game/adverts/CoinAddAd.h"
#include "game/adverts/CoinMultiplayerAd.h"
#include "game/adverts/MainThreadWorker.h"
#include "game/adverts/RestartJustAd.h"
#include "game/adverts/ReviveAd.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddAdvertsTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<MainThreadWorker>());
    types.push_back(platform::DescribeType<AdInit>());
    types.push_back(platform::DescribeType<CoinAddAd>());
    types.push_back(platform::DescribeType<CoinMultiplayerAd>());
    types.push_back(platform::DescribeType<ReviveAd>());
    types.push_back(platform::DescribeType<RestartJustAd>());
}

std::vector<std::string> AdvertPlacementNames() {
    return {CoinAddAd::kTypeName, CoinMultiplayerAd::kTypeName, ReviveAd::kTypeName,
            RestartJustAd::kTypeName};
}

}  // namespace game
