#pragma once
#include <string>

#include "game/adverts/CoinAddAd.h"
#include "game/adverts/CoinMultiplierAd.h"
#include "game/adverts/MainThreadWorker.h"
#include "game/adverts/RestartJustAd.h"
#include "game/adverts/ReviveAd.h"
#include "game/game_flow/GameController.h"
#include "game/scoring/MoneyKeeper.h"
#include "platform/ads/AdUnitIds.h"
#include "platform/ui/AdvertCard.h"
#include "platform/ui/UiComponents.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"
#include "support/ScriptedAdSdk.h"
#include "support/ShippedScene.h"

namespace advertsfixture {

/// The shipped scene on a network the test answers by hand, frames of 1/60 s.
struct AdvertsWorld {
    support::ScriptedAdSdk sdk;  // before the context: it outlives the scenes
    support::GameTestContext ctx;

    AdvertsWorld() { ctx.engine().SetAds(&sdk); }
    ~AdvertsWorld() { ctx.engine().SetAds(nullptr); }

    void Load() {
        support::LoadSceneJson(ctx, support::ShippedScene().dump());
        ctx.Frames(1);
    }
    template <class T>
    T* Find() {
        return ctx.Find<T>();
    }
    std::string Unit(const std::string& placement) { return ctx.engine().adUnits().Get(placement); }
    platform::Button* Button(const std::string& path) {
        platform::SceneObject* o = ctx.scene().Find(path);
        return o ? o->GetComponent<platform::Button>() : nullptr;
    }
    /// A tap at the middle of the button, as a finger makes it: down, a frame, up, a frame.
    void Tap(const std::string& path) {
        platform::Button* b = Button(path);
        ASSERT_TRUE(b && b->Clickable()) << path;
        ctx.TapMiddle(*ctx.scene().FindObjectOfType<platform::Canvas>(), b->object());
    }
    bool CardShown() { return Find<platform::AdvertCard>()->Showing(); }
    int Money() { return ctx.store().GetInt("Money"); }
    game::GameController& controller() { return *Find<game::GameController>(); }
};

}  // namespace advertsfixture
