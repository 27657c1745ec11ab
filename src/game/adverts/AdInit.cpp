/*
 * Requests SDK start-up from Awake with an empty completion callback, so nothing here waits for
 * it.
 */
#include "game/adverts/AdInit.h"

#include "platform/ads/AdSdk.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AdInit::Describe(platform::TypeBuilder<AdInit>&) {}

void AdInit::Awake() {
    engine().ads().Initialize([] {});
}

}  // namespace game
