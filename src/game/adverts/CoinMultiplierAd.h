#pragma once
#include <string>

#include "game/adverts/RewardedAdShower.h"
#include "platform/core/Ref.h"
#include "platform/scene/TypeInfoFwd.h"

namespace game {

class TotalScore;

/// The end-of-game panel's reward placement: a watched advert makes the reward multiplier 5.
class CoinMultiplierAd : public RewardedAdShower {
public:
    SKYPUTT_COMPONENT(CoinMultiplierAd, "CoinMultiplayerAd")

    /// The advert unit identifier; empty in the scene: the configured one.
    std::string ADUnitId;
    platform::Ref<game::TotalScore> _totalScore;

    static void Describe(platform::TypeBuilder<CoinMultiplierAd>& t);

protected:
    std::string& UnitId() override { return ADUnitId; }
    void ApplyReward() override;
    LoadReport MakeLoadReport() const override;
    /// Not once the player has continued: the game is paid and restarting.
    bool Offered() const override;
};

}  // namespace game
