#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class ParticleSystem;
}  // namespace platform

namespace game {

/// The flag holder on a platform: when the ball lands, the flag falls over and
/// the holder shrinks away in a puff of particles. Its own failures (a flag
/// already gone after an earlier landing) are swallowed, so the rest of the
/// landing goes on.
class FlagAnimation : public platform::Component {
public:
    SKYPUTT_COMPONENT(FlagAnimation)

    /// Shrinks the flag to nothing while it slides back, over 0.5 s.
    void FallDownFlag();
    /// Shrinks the holder over 0.3 s, plays the particles after 0.1 s and
    /// removes the holder 0.3 s from now.
    void Disappear();

    static void Describe(platform::TypeBuilder<FlagAnimation>& t);

    /// The flag itself, which falls (in the flag model's own units).
    platform::Ref<platform::SceneObject> flag;
    /// The puff played when the holder disappears.
    platform::Ref<platform::ParticleSystem> particles;

private:
    platform::Sequence PlayParticles(float delay);
};

}  // namespace game
