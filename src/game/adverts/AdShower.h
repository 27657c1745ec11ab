#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace platform {
class InterstitialAd;
class RewardedInterstitialAd;
}  // namespace platform

namespace game {

/// What the advert placements share: the bounded wait for an advert to finish
/// loading before it is shown. A wait checks at once, then every 0.2 s of game
/// time, and runs its action exactly once: at the first check that finds the
/// advert ready, or at the first check at or after 10 s. It never shows or
/// reloads anything itself, and it ends without its action when the
/// placement's object goes (a restart).
class AdShower : public platform::Component {
public:
    using Action = std::function<void()>;
    using CurrentAdvert = std::function<std::shared_ptr<platform::RewardedInterstitialAd>()>;

    static constexpr double kCheckEvery = 0.2;
    static constexpr double kGiveUpAfter = 10.0;

    /// The rewarded wait: ready once `current` gives an advert (read at every check).
    platform::SequenceHandle ShowWhenLoaded(CurrentAdvert current, Action action);

protected:
    /// The placement's advert unit: an empty identifier (what the scene gives)
    /// becomes the one configured for this placement's type, kept in `unitId`.
    const std::string& ResolveUnitId(std::string& unitId) const;
    /// The interstitial wait: ready once the SDK reports `ad` as loaded.
    platform::SequenceHandle ShowWhenLoaded(std::shared_ptr<platform::InterstitialAd> ad,
                                            Action action);

private:
    platform::Sequence WaitForLoad(std::function<bool()> ready, Action action);
};

}  // namespace game
