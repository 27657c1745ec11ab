#include "game/common/ReducedMotion.h"

#include "game/common/SettingsKeys.h"
#include "game/common/StoredSwitch.h"

namespace game {

bool MotionReduced(const platform::SettingsStore& store) {
    return StoredSwitchOn(store, keys::kReduceMotion, false);
}

}  // namespace game
