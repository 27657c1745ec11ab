#include "game/adverts/RewardedAdShower.h"

#include "game/adverts/AdvertSlot.h"
#include "game/adverts/MainThreadWorker.h"
#include "platform/ads/AdSdk.h"
#include "platform/core/Ref.h"

namespace game {

RewardedAdShower::RewardedAdShower() : _slot(std::make_shared<AdvertSlot>()) {}

RewardedAdShower::~RewardedAdShower() = default;

void RewardedAdShower::Start() {
    _unitId = ResolveUnitId(UnitId());
    // Only what outlives the placement goes into the callback: it may come on
    // the network's thread after a restart has destroyed this component.
    ads().LoadRewardedInterstitial(
        _unitId, ads().BuildRequest(),
        [slot = _slot, report = MakeLoadReport(), &log = log()](
            std::shared_ptr<platform::RewardedInterstitialAd> ad, const platform::AdError* error) {
            if (report) report(log, error);
            if (!error && ad) slot->Store(std::move(ad));
        });
}

bool RewardedAdShower::HoldsAdvert() const {
    return _slot->Current() != nullptr;
}

bool RewardedAdShower::Busy() const {
    if (_wait.IsRunning()) return true;
    const auto on = ads().OnScreen();
    return on && on->unitId == _unitId;
}

void RewardedAdShower::ShowRewardedInterstitialAd() {
    // A second press while the first is still waiting or playing would show
    // (and pay) the advert twice.
    if (Busy() || !Offered()) return;
    _wait = ShowWhenLoaded([slot = _slot] { return slot->Current(); }, [this] { Show(); });
}

void RewardedAdShower::Show() {
    std::shared_ptr<platform::RewardedInterstitialAd> ad = _slot->Current();
    if (!ad) return;  // not loaded in time: nothing is shown, no message
    auto applied = std::make_shared<bool>(false);  // read and written by jobs only
    platform::Ref<RewardedAdShower> self(this);
    ad->Show([self, applied, &log = log()](const platform::AdReward&) {
        MainThreadWorker::Post(
            [self, applied] {
                RewardedAdShower* placement = self.get();
                // A second callback for the same showing, or one for a placement
                // that went with its scene, grants nothing.
                if (*applied || !placement) return;
                *applied = true;
                placement->ApplyReward();
                placement->RewardApplied.Raise();
            },
            log);
    });
}

}  // namespace game
