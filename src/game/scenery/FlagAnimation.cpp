#include "game/scenery/FlagAnimation.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"
#include "platform/sequence/Sequence.h"

namespace game {

void FlagAnimation::Describe(platform::TypeBuilder<FlagAnimation>& t) {
    t.Field("flag", &FlagAnimation::flag).Field("particles", &FlagAnimation::particles);
}

void FlagAnimation::FallDownFlag() {
    try {
        tweens().Scale(*flag, glm::vec3(0.0f), 0.5f).SetEase(platform::Ease::InBack);
        tweens().LocalMoveZ(*flag, -270.0f, 0.5f).SetEase(platform::Ease::InBack);
    } catch (const std::exception&) {
        // The flag is already gone; there is nothing left to fall.
    }
}

void FlagAnimation::Disappear() {
    try {
        tweens().Scale(object(), glm::vec3(0.0055f), 0.3f).SetEase(platform::Ease::InCubic);
        StartSequence(PlayParticles(0.1f));
        scene().Destroy(&object(), 0.3f);
    } catch (const std::exception&) {
        // A second landing on the same platform finds nothing more to remove.
    }
}

platform::Sequence FlagAnimation::PlayParticles(float delay) {
    co_await platform::WaitSeconds(delay);
    try {
        particles->Play();
    } catch (const std::exception&) {
        // No puff to play; the flag still goes.
    }
}

}  // namespace game
