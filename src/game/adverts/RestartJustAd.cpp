#include "game/adverts/RestartJustAd.h"

#include "game/game_flow/GameController.h"
#include "platform/ads/AdSdk.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"

namespace game {

void RestartJustAd::Describe(platform::TypeBuilder<RestartJustAd>& t) {
    t.Field("adUnitId", &RestartJustAd::adUnitId)
        .Field("restartnumberForShowAd", &RestartJustAd::restartnumberForShowAd, kEveryRange)
        .Field("key", &RestartJustAd::key)
        .Field("gm", &RestartJustAd::gm);
}

int32_t RestartJustAd::currentRestarts() const {
    return store().GetInt(key);
}

void RestartJustAd::setCurrentRestarts(int32_t value) {
    store().SetInt(key, value);
}

void RestartJustAd::Start() {
    if (!store().HasKey(key)) setCurrentRestarts(0);
    gm->GameEnd().WinEvent.Add(this, &RestartJustAd::CountingAndShowAd);
    _listening = gm;
    ResolveUnitId(adUnitId);
    interstitialAd = ads().CreateInterstitial(adUnitId);
    const platform::AdRequest request = ads().BuildRequest();
    log().Info("RestartJustAd: " + request.ToString());
    interstitialAd->Load(request);
}

void RestartJustAd::OnDestroy() {
    if (GameController* controller = _listening.get())
        controller->GameEnd().WinEvent.Remove(this, &RestartJustAd::CountingAndShowAd);
}

void RestartJustAd::CountingAndShowAd() {
    setCurrentRestarts(currentRestarts() + 1);
    // With the default limit of 4, a stored 2 becomes 3 and returns here; a stored 3 becomes 4 and
    // goes on to the wait.
    if (currentRestarts() < restartnumberForShowAd) return;
    ShowWhenLoaded(interstitialAd, [this] { ShowInterstitialAd(); });
    // At once, not when the wait ends: the count restarts whether or not it shows.
    setCurrentRestarts(0);
}

void RestartJustAd::ShowInterstitialAd() {
    // Checked again because the wait also ends here when it runs out of time.
    if (interstitialAd && interstitialAd->IsLoaded()) {
        interstitialAd->Show();
        return;
    }
    log().Error("AD NOT LOADED" +
                (interstitialAd ? interstitialAd->ResponseInfo() : std::string()));
}

}  // namespace game
