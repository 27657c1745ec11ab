#include "game/common/DragSensitivity.h"

#include "game/common/SettingsKeys.h"
#include "platform/store/SettingsStore.h"

namespace game {

int DragSensitivity::Step(const platform::SettingsStore& store) {
    if (!store.HasKey(keys::kDragSensitivity)) return kDefaultStep;
    const int step = store.GetInt(keys::kDragSensitivity);
    return step >= 0 && step < kSteps ? step : kDefaultStep;
}

float DragSensitivity::Factor(const platform::SettingsStore& store) {
    return kFactors[static_cast<size_t>(Step(store))];
}

}  // namespace game
