#include "game/panels_audio/SensitivityControl.h"

#include <string>

#include "game/common/DragSensitivity.h"
#include "game/common/SettingsKeys.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"

namespace game {

void SensitivityControl::Describe(platform::TypeBuilder<SensitivityControl>& t) {
    t.Field("stepText", &SensitivityControl::stepText)
        .Operation("OnSensitivityClick", &SensitivityControl::OnSensitivityClick);
}

void SensitivityControl::Start() {
    Show();
}

void SensitivityControl::OnSensitivityClick() {
    const int next = (DragSensitivity::Step(store()) + 1) % DragSensitivity::kSteps;
    // Not saved at once, as the other switches: the store persists it on its own schedule.
    store().SetInt(keys::kDragSensitivity, next);
    Show();
}

void SensitivityControl::Show() {
    stepText->text = std::to_string(DragSensitivity::Step(store()) + 1);
}

}  // namespace game
