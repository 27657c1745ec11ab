/*
 * Keeps a body's settings, velocities and queued forces for the physics space. While the body is
 * in the space and dynamic, its velocities are read from there; otherwise the cached ones answer.
 * Forces gather here until they are taken, and the enable and disable hooks attach and detach the
 * body.
 */
#include "platform/scene/Rigidbody.h"

#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::_kinematic)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Field("continuousCollision", &Rigidbody::continuousCollision);
}

BodySettings Rigidbody::SpaceSettings() const {
    return {mass, drag, angularDrag, useGravity, freezeRotation, continuousCollision};
}

glm::vec3 Rigidbody::velocity() const {
    // A kinematic body's Bullet velocity is what its object's moves imply; the
    // body's own velocity waits in the cache until it is dynamic again.
    return (PhysicsSpace::Contains(*this) && !_kinematic) ? PhysicsSpace::LinearVelocity(*this)
                                                          : cachedVelocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    // Cached in every case, so a velocity set on a kinematic or detached body is what velocity()
    // returns meanwhile.
    cachedVelocity = velocity;
    if (PhysicsSpace::Contains(*this) && !_kinematic)
        PhysicsSpace::SetLinearVelocity(*this, velocity);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return (PhysicsSpace::Contains(*this) && !_kinematic) ? PhysicsSpace::AngularVelocity(*this)
                                                          : cachedAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    cachedAngularVelocity = velocity;
    if (PhysicsSpace::Contains(*this) && !_kinematic)
        PhysicsSpace::SetAngularVelocity(*this, velocity);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == _kinematic) return;
    if (PhysicsSpace::Contains(*this) && kinematic) {
        // Must come before the flag changes: once _kinematic is true, velocity() returns the cache
        // and the body's real motion would be lost.
        cachedVelocity = velocity();
        cachedAngularVelocity = angularVelocity();
    }
    _kinematic = kinematic;
    // Comes after the flag changes, because the space learns the new state through
    // SpaceKinematic().
    if (PhysicsSpace::Contains(*this)) physics().RefreshBody(*this);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // A mass of zero or less counts as 1 here, which keeps the impulse division finite.
    float safeMass = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force:
            _pendingForce += force;
            break;
        case ForceMode::Acceleration:
            // Scaled by mass so that the later division cancels it: acceleration 3 at mass 2
            // queues force 6, and 6 x step / 2 is again 3 x step.
            _pendingForce += force * safeMass;
            break;
        case ForceMode::Impulse:
            // An impulse does not depend on the step length: 6 at mass 2 changes the velocity by
            // 3.
            _pendingVelocityChange += force / safeMass;
            break;
        case ForceMode::VelocityChange:
            _pendingVelocityChange += force;
            break;
    }
}

glm::vec3 Rigidbody::TakePendingForce() {
    glm::vec3 force = _pendingForce;
    // Cleared as it is handed over, so a queued force acts in one step only.
    _pendingForce = glm::vec3(0.0f);
    return force;
}

glm::vec3 Rigidbody::TakePendingVelocityChange() {
    glm::vec3 change = _pendingVelocityChange;
    _pendingVelocityChange = glm::vec3(0.0f);
    return change;
}

void Rigidbody::OnEnable() {
    physics().AttachBody(*this);
}

void Rigidbody::OnDisable() {
    physics().DetachBody(*this);
}

void Rigidbody::OnDestroy() {
    // Scene teardown calls OnDisable first on an enabled component, so DetachBody must accept a
    // body that is already detached.
    physics().DetachBody(*this);
}

}  // namespace platform
