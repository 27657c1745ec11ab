#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class ParticleSystem;
class Rigidbody;
}  // namespace platform

namespace game {

/// The one ball of the scene: its rigid body plus whether it is at rest (and may
/// be shot) or in flight. It stops dead on every contact.
class Ball : public platform::Component {
public:
    SKYPUTT_COMPONENT(Ball)

    enum class BallState : int { STAY = 0, FLY = 1 };

    /// Strength factor of a shot; set in the scene.
    float speed = 1.0f;

    BallState BallSt() const { return _ballState; }
    /// Pushes the ball with speed x direction as a force over one physics step.
    void Fly(const glm::vec3& direction);
    /// Zero velocity, state STAY; gravity keeps acting.
    void Stay();
    /// Puts the ball 10 above the platform (its Platform component; or at
    /// (0, 10, 0) without one).
    void Revive(const platform::Component* platform);

    void Start() override;
    void OnCollisionEnter(platform::Collider& other) override;

    static void Describe(platform::TypeBuilder<Ball>& t);

private:
    platform::Sequence CheckGround();

    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Ref<platform::ParticleSystem> _particleSystem;
    BallState _ballState = BallState::STAY;
};

}  // namespace game
