#pragma once
#include <glm/glm.hpp>

#include "platform/physics/PhysicsSpace.h"
#include "platform/scene/Component.h"

namespace platform {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// A dynamic body for the collider on the same object (the ball). Its object's
/// transform follows the body after every step; moving the object from game code
/// teleports the body.
class Rigidbody : public Component, public SpaceBody {
public:
    SKYPUTT_COMPONENT(Rigidbody)

    float mass = 1.0f;
    float drag = 0.0f;  ///< linear damping
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;       ///< no spin: the ball's facing is game state
    bool continuousCollision = false;  ///< swept tests, for small fast bodies

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    bool isKinematic() const { return _kinematic; }
    /// A kinematic body is not moved by physics; it follows its object.
    void SetKinematic(bool kinematic);
    /// Queues a force for the next physics step. Force mode: the velocity changes
    /// by force x step / mass over that one step.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Forces queued for the next step (the world takes them).
    glm::vec3 TakePendingForce() override;
    glm::vec3 TakePendingVelocityChange() override;

    // What the physics space reads of this body.
    BodySettings SpaceSettings() const override;
    bool SpaceKinematic() const override { return _kinematic; }
    std::weak_ptr<Tracked*> SpaceAlive() const override { return Token(); }

    /// The collider on the same object becomes this body (or stops being it).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(TypeBuilder<Rigidbody>& t);

private:
    bool _kinematic = false;
    glm::vec3 _pendingForce{0.0f};
    glm::vec3 _pendingVelocityChange{0.0f};
};

}  // namespace platform
