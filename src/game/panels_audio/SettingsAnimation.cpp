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
    Resize(200.0f, 0.4f).SetEase(platform::Ease::OutBounce);
    tweens().Scale(*music, 1.0f, 0.4f).SetEase(platform::Ease::InCubic);
    opened = true;
}

void SettingsAnimation::Close() {
    tweens().Scale(*music, 0.0f, 0.6f);
    platform::Ref<platform::SceneObject> back = Back;
    Resize(100.0f, 0.4f).SetEase(platform::Ease::InBack).OnComplete([back] {
        if (platform::SceneObject* shown = back.get()) shown->SetActive(false);
    });
    opened = false;
}

platform::TweenHandle SettingsAnimation::Resize(float height, float duration) {
    platform::RectTransform* rect = object().GetComponent<platform::RectTransform>();
    if (!rect) throw std::runtime_error("the settings button has no RectTransform");
    // The size it has when the tween begins, so a reversal starts where it stands.
    auto from = std::make_shared<glm::vec2>(rect->size);
    const glm::vec2 to(100.0f, height);
    return tweens().Run(
        &object(), duration, [rect, from] { *from = rect->size; },
        [rect, from, to](float p) { rect->size = *from + (to - *from) * p; });
}

}  // namespace game
