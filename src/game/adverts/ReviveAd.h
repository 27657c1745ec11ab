#pragma once
#include <string>

#include "game/adverts/RewardedAdShower.h"
#include "platform/core/Ref.h"
#include "platform/scene/TypeInfoFwd.h"

namespace game {

class Reviver;

/// The lose panel's revive placement: a watched advert puts the fallen ball back.
class ReviveAd : public RewardedAdShower {
public:
    SKYPUTT_COMPONENT(ReviveAd)

    /// The advert unit identifier; empty in the scene: the configured one.
    std::string adUnitId;
    platform::Ref<game::Reviver> reviver;

    static void Describe(platform::TypeBuilder<ReviveAd>& t);

protected:
    std::string& UnitId() override { return adUnitId; }
    void ApplyReward() override;
    LoadReport MakeLoadReport() const override;
};

}  // namespace game
