#include "game/panels_audio/ThreeDTextAnimation.h"

#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void ThreeDTextAnimation::Describe(platform::TypeBuilder<ThreeDTextAnimation>& /*t*/) {}

void ThreeDTextAnimation::Start() {
    platform::SceneObject& text = object();
    const glm::vec3 authored = text.localScale;
    text.localScale = glm::vec3(0.0f);
    tweens().Scale(text, authored, 1.0f).SetEase(platform::Ease::OutElastic);
    // A whole number of seconds from 30 to 39 for the long spin.
    const float seconds = static_cast<float>(random().Range(30, 40));
    tweens().RotateY(text, 3000.0f, seconds);
}

}  // namespace game
