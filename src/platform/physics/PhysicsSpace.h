#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/core/Tracked.h"

namespace platform {

enum class ShapeKind { Box, Sphere, Cylinder };

/// What the space asks of the owner of one shape (a collider in the scene): what
/// the shape is and where it stands, and where a dynamic body ended a step.
class SpaceShape {
public:
    virtual ShapeKind SpaceKind() const = 0;
    virtual bool SpaceTrigger() const = 0;
    virtual float SpaceFriction() const = 0;
    virtual float SpaceRestitution() const = 0;
    /// World position of the shape's centre and its half extents in world units.
    virtual glm::vec3 worldCenter() const = 0;
    virtual glm::vec3 worldHalfExtents() const = 0;
    /// The owner's own world placement (moving it from outside teleports a body).
    virtual glm::vec3 SpacePosition() const = 0;
    virtual glm::quat SpaceRotation() const = 0;
    /// A dynamic body ended a step with its shape's centre at `center`, turned to
    /// `rotation` (kept as it is when `turns` is false).
    virtual void SpacePlace(const glm::vec3& center, const glm::quat& rotation, bool turns) = 0;
    /// Reads as gone once the owner is destroyed.
    virtual std::weak_ptr<Tracked*> SpaceAlive() const = 0;

protected:
    ~SpaceShape() = default;

private:
    friend class PhysicsSpace;
    void* _spaceHandle = nullptr;  // the space's record of this shape; null out of the space
};

/// How a body moves, as its owner sets it.
struct BodySettings {
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool freezeRotation = false;
    bool continuousCollision = false;
};

/// What the space asks of the owner of a dynamic body (a rigidbody in the scene).
class SpaceBody {
public:
    virtual BodySettings SpaceSettings() const = 0;
    virtual bool SpaceKinematic() const = 0;
    /// Forces queued for the next step (the space takes them).
    virtual glm::vec3 TakePendingForce() = 0;
    virtual glm::vec3 TakePendingVelocityChange() = 0;
    virtual std::weak_ptr<Tracked*> SpaceAlive() const = 0;

    // Velocities kept while the body is out of the space or not yet built.
    glm::vec3 cachedVelocity{0.0f};
    glm::vec3 cachedAngularVelocity{0.0f};

protected:
    ~SpaceBody() = default;

private:
    friend class PhysicsSpace;
    void* _spaceHandle = nullptr;  // the space's body for it; null while out of the space
};

/// The physics service (Bullet inside; no Bullet type leaves it). It knows shapes
/// and bodies through their owners' answers, nothing of scene objects. It is
/// stepped by hand, one fixed step at a time, so a force applied for a step is
/// never cleared before it acts. Contact begins are gathered during the step and
/// handed to the caller's callback after it, so no callback changes the world
/// mid-step.
class PhysicsSpace {
public:
    /// One new touching pair; `trigger` when either shape is a trigger.
    using ContactBegin = std::function<void(SpaceShape& a, SpaceShape& b, bool trigger)>;

    PhysicsSpace();
    ~PhysicsSpace();
    PhysicsSpace(const PhysicsSpace&) = delete;
    PhysicsSpace& operator=(const PhysicsSpace&) = delete;

    void SetGravity(const glm::vec3& gravity);
    glm::vec3 gravity() const;

    /// One step: shapes of moved owners follow them, pending forces are applied,
    /// the world steps once by `dt`, bodies hand their placement back, then every
    /// new contact still alive goes to `onBegin`.
    void Step(float dt, const ContactBegin& onBegin);

    /// Shapes that overlap the sphere (triggers only when asked), in the order they
    /// entered the space.
    std::vector<SpaceShape*> OverlapSphere(const glm::vec3& center, float radius,
                                           bool includeTriggers);

    /// A shape enters the space, as `body`'s shape when that body has none yet.
    void Add(SpaceShape& shape, SpaceBody* body);
    void Remove(SpaceShape& shape);
    /// The body takes the first shape without a body for which `mine` holds.
    void AttachBody(SpaceBody& body, const std::function<bool(SpaceShape&)>& mine);
    /// The body leaves: its shape stays in the space as a static shape.
    void DetachBody(SpaceBody& body);
    /// Applies the body's kinematic switch at once.
    void RefreshBody(SpaceBody& body);

    static bool Contains(const SpaceShape& shape) { return shape._spaceHandle != nullptr; }
    static bool Contains(const SpaceBody& body) { return body._spaceHandle != nullptr; }
    // A body's velocities in the space; it must be in the space.
    static glm::vec3 LinearVelocity(const SpaceBody& body);
    static void SetLinearVelocity(SpaceBody& body, const glm::vec3& velocity);
    static glm::vec3 AngularVelocity(const SpaceBody& body);
    static void SetAngularVelocity(SpaceBody& body, const glm::vec3& velocity);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
