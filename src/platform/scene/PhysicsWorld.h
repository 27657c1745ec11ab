#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsSpace.h"

namespace platform {

class Collider;
class Rigidbody;
class Scene;

/// Axis-aligned bounds in world space.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
    glm::vec3 min() const { return center - size * 0.5f; }
    glm::vec3 max() const { return center + size * 0.5f; }
};

/// The scene's physics world: the physics service (`PhysicsSpace`) seen through
/// the scene's colliders and rigidbodies. Contact-begin and trigger-entry reports
/// come from the space after its step and go to the components of both objects.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(const glm::vec3& gravity);
    glm::vec3 gravity() const;

    /// One physics step: colliders of moved objects follow their transforms,
    /// pending forces are applied, the world steps once by `dt`, bodies write
    /// their transforms back, then new contacts and trigger entries are reported
    /// to the components of both objects (OnCollisionEnter / OnTriggerEnter).
    void Step(Scene& scene, float dt);

    /// Colliders whose shapes overlap the sphere (triggers only when asked).
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         bool includeTriggers = false);

    // Registration, used by the collider and rigidbody components.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// A rigidbody came to its object: the collider there becomes its dynamic body.
    void AttachBody(Rigidbody& body);
    /// A rigidbody is leaving: its collider stays in the world as a static shape.
    void DetachBody(Rigidbody& body);
    /// Applies the body's kinematic switch at once.
    void RefreshBody(Rigidbody& body);

    /// Whether the collider (or the body) is in the world now.
    static bool Contains(const Collider& collider);
    static bool Contains(const Rigidbody& body);

private:
    void Notify(Scene& scene, Collider& self, Collider& other, bool trigger);

    PhysicsSpace _space;
};

}  // namespace platform
