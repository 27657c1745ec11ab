#include "game/panels_audio/MotionControl.h"

#include "game/common/ReducedMotion.h"
#include "game/common/SettingsKeys.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"

namespace game {

void MotionControl::Describe(platform::TypeBuilder<MotionControl>& t) {
    t.Field("motionCalm", &MotionControl::motionCalm)
        .Operation("OnMotionClick", &MotionControl::OnMotionClick);
}

void MotionControl::Start() {
    Show();
}

void MotionControl::OnMotionClick() {
    // Not saved at once, as the other switches: the store persists it on its own schedule.
    store().SetInt(keys::kReduceMotion, MotionReduced(store()) ? 0 : 1);
    Show();
}

void MotionControl::Show() {
    motionCalm->SetActive(MotionReduced(store()));
}

}  // namespace game
