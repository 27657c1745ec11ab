#pragma once
#include <string>

#include "game/adverts/RewardedAdShower.h"
#include "platform/core/Ref.h"
#include "platform/scene/TypeInfoFwd.h"

namespace game {

class MoneyKeeper;

/// The ball shop's watch-an-advert-for-coins placement: a watched advert grants 2500 coins.
class CoinAddAd : public RewardedAdShower {
public:
    SKYPUTT_COMPONENT(CoinAddAd)
    static constexpr int kReward = 2500;

    /// The advert unit identifier; empty in the scene: the configured one.
    std::string adUnitId;
    platform::Ref<game::MoneyKeeper> MoneyKeeper;

    static void Describe(platform::TypeBuilder<CoinAddAd>& t);

protected:
    std::string& UnitId() override { return adUnitId; }
    void ApplyReward() override;
    LoadReport MakeLoadReport() const override;
};

}  // namespace game
