#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/adverts/AdShower.h"
#include "game/common/SettingsKeys.h"
#include "platform/core/Ref.h"
#include "platform/scene/TypeInfoFwd.h"

namespace platform {
class InterstitialAd;
}  // namespace platform

namespace game {

class GameController;

/// The interstitial placement: after every fourth game that ends with a result
/// (counted across launches under "Restart") it waits for its interstitial and
/// shows it. The count goes back to 0 when the advert is due, shown or not.
class RestartJustAd : public AdShower {
public:
    SKYPUTT_COMPONENT(RestartJustAd)

    std::shared_ptr<platform::InterstitialAd> interstitialAd;
    /// The advert unit identifier; empty in the scene: the configured one.
    std::string adUnitId;
    int32_t restartnumberForShowAd = 4;
    /// Games per interstitial; at least one.
    static constexpr platform::IntRange kEveryRange{1, 1000000};
    std::string key = keys::kRestart;
    platform::Ref<game::GameController> gm;

    /// Counts the end of a game; on every fourth, the wait for the interstitial.
    void CountingAndShowAd();
    /// Shows the interstitial if it has loaded; otherwise logs "AD NOT LOADED"
    /// with the response information.
    void ShowInterstitialAd();

    /// Creates "Restart" as 0 when absent, listens to the end of games, loads.
    void Start() override;
    void OnDestroy() override;

    static void Describe(platform::TypeBuilder<RestartJustAd>& t);

private:
    int32_t currentRestarts() const;
    void setCurrentRestarts(int32_t value);

    platform::Ref<game::GameController> _listening;  // whose WinEvent we are on
};

}  // namespace game
