#include "platform/ui/AdvertCard.h"

#include <cmath>

#include "platform/ads/AdSdk.h"
#include "platform/ads/AdUnitIds.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

void AdvertCard::Describe(TypeBuilder<AdvertCard>& t) {
    t.Field("card", &AdvertCard::card)
        .Field("title", &AdvertCard::title)
        .Field("kind", &AdvertCard::kind)
        .Field("countdown", &AdvertCard::countdown)
        .Field("bar", &AdvertCard::bar)
        .Operation("Close", &AdvertCard::Close);
}

void AdvertCard::Close() {
    ads().CloseOnScreen();
    Refresh();
}

bool AdvertCard::Showing() const {
    SceneObject* shown = card.get();
    return shown && shown->activeInHierarchy();
}

void AdvertCard::Refresh() {
    const std::optional<AdOnScreen> on = ads().OnScreen();
    if (SceneObject* shown = card.get(); shown && shown->activeSelf() != on.has_value())
        shown->SetActive(on.has_value());
    if (!on) return;
    if (Text* t = title.get()) t->text = adUnits().NameOf(on->unitId);
    if (Text* k = kind.get()) k->text = on->rewarded ? "REWARDED ADVERT" : "ADVERT";
    if (Text* c = countdown.get())
        c->text = std::to_string(static_cast<int>(std::ceil(on->remaining)));
    if (Image* b = bar.get())
        b->SetFillAmount(on->duration > 0.0 ? on->remaining / on->duration : 0.0f);
}

}  // namespace platform
