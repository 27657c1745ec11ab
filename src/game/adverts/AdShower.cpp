#include "game/adverts/AdShower.h"

#include "platform/ads/AdSdk.h"
#include "platform/ads/AdUnitIds.h"
#include "platform/core/Time.h"
#include "platform/sequence/Sequence.h"

namespace game {

platform::SequenceHandle AdShower::ShowWhenLoaded(CurrentAdvert current, Action action) {
    return StartSequence(WaitForLoad(
        [current = std::move(current)] { return current() != nullptr; }, std::move(action)));
}

platform::SequenceHandle AdShower::ShowWhenLoaded(std::shared_ptr<platform::InterstitialAd> ad,
                                                  Action action) {
    // A null advert is never ready, so its action runs only after the full wait.
    return StartSequence(
        WaitForLoad([ad = std::move(ad)] { return ad && ad->IsLoaded(); }, std::move(action)));
}

const std::string& AdShower::ResolveUnitId(std::string& unitId) const {
    if (unitId.empty()) unitId = adUnits().Get(TypeName());
    return unitId;
}

platform::Sequence AdShower::WaitForLoad(std::function<bool()> ready, Action action) {
    const double t0 = time().time;
    // The same frame as the call: an advert already there shows with no delay.
    while (!ready() && time().time - t0 < kGiveUpAfter) co_await platform::WaitSeconds(kCheckEvery);
    // Reached on a timeout too, so the action has to check for itself that an advert is there.
    action();
}

}  // namespace game
