#include "game/panels_audio/ThreeDTextAnimation.h"

#include "game/common/ReducedMotion.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void ThreeDTextAnimation::Describe(platform::TypeBuilder<ThreeDTextAnimation>& /*t*/) {}

void ThreeDTextAnimation::Start() {
    // A whole number of seconds from 30 to 39 for the long spin, drawn even when
    // it does not spin: the course's platforms come from the same random stream.
    const float seconds = static_cast<float>(random().Range(30, 40));
    // Calm motion: the title simply stands there, facing the player.
    if (MotionReduced(store())) return;
    platform::SceneObject& text = object();
    const glm::vec3 authored = text.localScale;
    text.localScale = glm::vec3(0.0f);
    tweens().Scale(text, authored, 1.0f).SetEase(platform::Ease::OutElastic);
    tweens().RotateY(text, 3000.0f, seconds);
}

}  // namespace game
