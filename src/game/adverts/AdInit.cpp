#include "game/adverts/AdInit.h"

#include "platform/ads/AdSdk.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AdInit::Describe(platform::TypeBuilder<AdInit>&) {}

void AdInit::Awake() {
    ads().Initialize([] {});
}

}  // namespace game
