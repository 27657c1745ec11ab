#include "game/panels_audio/EffectsControl.h"

#include "game/common/SettingsKeys.h"
#include "game/common/StoredSwitch.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"

namespace game {

void EffectsControl::Describe(platform::TypeBuilder<EffectsControl>& t) {
    t.Field("effectsDisable", &EffectsControl::effectsDisable)
        .Operation("OnEffectsClick", &EffectsControl::OnEffectsClick);
}

bool EffectsControl::IsOn(const platform::SettingsStore& store) {
    return StoredSwitchOn(store, keys::kEffects);
}

void EffectsControl::Start() {
    Apply();
}

void EffectsControl::OnEffectsClick() {
    // Not saved at once, as the music switch: the store persists it on its own schedule.
    store().SetInt(keys::kEffects, IsOn(store()) ? 0 : 1);
    Apply();
}

void EffectsControl::Apply() {
    const bool on = IsOn(store());
    audio().mixer().SetFloat("EffectsVolume", on ? kOnDecibels : kOffDecibels);
    effectsDisable->SetActive(!on);
}

}  // namespace game
