#include "game/panels_audio/SettingsAnimation.h"

#include <memory>
#include <stdexcept>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/UiComponents.h"

namespace game {

void SettingsAnimation::Describe(platform::TypeBuilder<SettingsAnimation>& t) {
    t.Field("Back", &SettingsAnimation::Back)
        .Field("music", &SettingsAnimation::music)
        .Field("effects", &SettingsAnimation::effects)
        .Field("vibration", &SettingsAnimation::vibration)
        .Field("sensitivity", &SettingsAnimation::sensitivity)
        .Field("motion", &SettingsAnimation::motion)
        .Field("opened", &SettingsAnimation::opened)
        .Operation("Play", &SettingsAnimation::Play);
}

void SettingsAnimation::Play() {
    if (opened)
        Close();
    else
        Open();
}

void SettingsAnimation::Open() {
    Back->SetActive(true);
    const std::vector<platform::SceneObject*> switches = Switches();
    // Two switches give 100 + 100 * 2 = 300, the music switch alone 200.
    Resize(kClosedHeight + kSwitchHeight * static_cast<float>(switches.size()), 0.4f)
        .SetEase(platform::Ease::OutBounce);
    for (platform::SceneObject* shown : switches)
        tweens().Scale(*shown, 1.0f, 0.4f).SetEase(platform::Ease::InCubic);
    opened = true;
}

void SettingsAnimation::Close() {
    for (platform::SceneObject* shown : Switches()) tweens().Scale(*shown, 0.0f, 0.6f);
    // The callback holds its own copy of the reference and looks the backdrop up only when the
    // fold ends, so one that is gone by then is skipped.
    platform::Ref<platform::SceneObject> back = Back;
    Resize(kClosedHeight, 0.4f).SetEase(platform::Ease::InBack).OnComplete([back] {
        if (platform::SceneObject* shown = back.get()) shown->SetActive(false);
    });
    opened = false;
}

std::vector<platform::SceneObject*> SettingsAnimation::Switches() const {
    std::vector<platform::SceneObject*> switches{&*music};
    for (platform::SceneObject* more :
         {effects.get(), vibration.get(), sensitivity.get(), motion.get()})
        if (more) switches.push_back(more);
    return switches;
}

platform::TweenHandle SettingsAnimation::Resize(float height, float duration) {
    platform::RectTransform* rect = object().GetComponent<platform::RectTransform>();
    if (!rect) throw std::runtime_error("the settings button has no RectTransform");
    // The size it has when the tween begins, so a reversal starts where it stands.
    auto from = std::make_shared<glm::vec2>(rect->size);
    const glm::vec2 to(100.0f, height);
    // Both callbacks share `from`: the first fills it, the second reads it on each step. From
    // height 100 to 300, p = 0.5 gives 200.
    return tweens().Run(
        &object(), duration, [rect, from] { *from = rect->size; },
        [rect, from, to](float p) { rect->size = *from + (to - *from) * p; });
}

}  // namespace game
