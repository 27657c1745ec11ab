#include "game/shot/Ball.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/TypeInfo.h"

#include <glm/geometric.hpp>
#include "platform/scene/SceneObject.h"
#include "platform/sequence/Sequence.h"

namespace game {

void Ball::Describe(platform::TypeBuilder<Ball>& t) {
    t.Field("speed", &Ball::speed);
}

void Ball::Start() {
    _rigidbody = object().GetComponent<platform::Rigidbody>();
    _particleSystem = object().GetComponentInChildren<platform::ParticleSystem>(true);
    StartSequence(CheckGround());
}

platform::Sequence Ball::CheckGround() {
    // A flight that has died down without a new contact (a roll) counts as rest.
    for (;;) {
        if (_ballState == BallState::FLY && glm::length(_rigidbody->velocity()) < 0.2f) {
            _ballState = BallState::STAY;
        }
        co_await platform::WaitSeconds(1.0);
    }
}

void Ball::Fly(const glm::vec3& direction) {
    _rigidbody->AddForce(speed * direction, platform::ForceMode::Force);
    _ballState = BallState::FLY;
}

void Ball::Stay() {
    _rigidbody->SetVelocity(glm::vec3(0.0f));
    _ballState = BallState::STAY;
}

void Ball::OnCollisionEnter(platform::Collider& /*other*/) {
    // Triggers never arrive here: the ball stops dead where it first touches anything solid.
    if (_particleSystem) _particleSystem->Play();
    Stay();
}

void Ball::Revive(const platform::Component* platform) {
    _rigidbody->SetVelocity(glm::vec3(0.0f));
    _rigidbody->SetKinematic(true);
    Stay();
    glm::vec3 above = platform ? platform->object().position() : glm::vec3(0.0f);
    object().SetPosition(above + glm::vec3(0.0f, 10.0f, 0.0f));
    _rigidbody->SetKinematic(false);
}

}  // namespace game
