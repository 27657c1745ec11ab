#include "game/panels_audio/VibrationControl.h"

#include "game/common/SettingsKeys.h"
#include "game/common/StoredSwitch.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"

namespace game {

void VibrationControl::Describe(platform::TypeBuilder<VibrationControl>& t) {
    t.Field("vibrationDisable", &VibrationControl::vibrationDisable)
        .Operation("OnVibrationClick", &VibrationControl::OnVibrationClick);
}

bool VibrationControl::IsOn(const platform::SettingsStore& store) {
    return StoredSwitchOn(store, keys::kVibration);
}

void VibrationControl::Start() {
    Show();
}

void VibrationControl::OnVibrationClick() {
    // Not saved at once, as the music switch: the store persists it on its own schedule.
    store().SetInt(keys::kVibration, IsOn(store()) ? 0 : 1);
    Show();
}

void VibrationControl::Show() {
    vibrationDisable->SetActive(!IsOn(store()));
}

}  // namespace game
