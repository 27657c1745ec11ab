/*
 * Puts the scene's colliders and rigidbodies into a physics space and turns what the space reports
 * back into component calls. During a step, each reported pair is passed on twice, once from each
 * collider's side, and the handlers run guarded by the scene. Since handlers are game code that
 * may change the scene, presence in the world is checked again before each call.
 */
#include "platform/scene/PhysicsWorld.h"

#include "platform/core/Ref.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

// The reference reads null once its collider is destroyed, so this covers both a destroyed
// collider and one that was merely removed.
bool InWorld(const Ref<Collider>& collider) {
    Collider* c = collider.get();
    return c && PhysicsWorld::Contains(*c);
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _space.SetGravity(gravity);
}

glm::vec3 PhysicsWorld::gravity() const {
    return _space.gravity();
}

void PhysicsWorld::Step(Scene& scene, float dt) {
    _space.Step(dt, [this, &scene](SpaceShape& a, SpaceShape& b, bool trigger) {
        // Every shape in the scene's space is a collider.
        auto& first = static_cast<Collider&>(a);
        auto& second = static_cast<Collider&>(b);
        Notify(scene, first, second, trigger);
        Notify(scene, second, first, trigger);
    });
}

void PhysicsWorld::Notify(Scene& scene, Collider& selfCollider, Collider& otherCollider,
                          bool trigger) {
    Ref<Collider> self(&selfCollider);
    Ref<Collider> other(&otherCollider);
    if (!InWorld(self)) return;
    std::vector<Ref<Component>> listeners;  // a handler may add components
    // The list is copied because a handler that adds a component would grow the original during
    // the loop. References are kept instead of plain pointers, so a listener destroyed by an
    // earlier handler reads null and is skipped.
    for (const auto& c : self->object().components()) listeners.push_back(c.get());
    for (const Ref<Component>& listener : listeners) {
        Component* c = listener.get();
        // An earlier handler may have taken either collider out of the world.
        if (!c || !c->awoken() || !InWorld(self) || !InWorld(other)) continue;
        Collider& with = *other;
        if (trigger) {
            scene.Guard(c, "OnTriggerEnter", [c, &with] { c->OnTriggerEnter(with); });
        } else {
            scene.Guard(c, "OnCollisionEnter", [c, &with] { c->OnCollisionEnter(with); });
        }
    }
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   bool includeTriggers) {
    std::vector<Collider*> out;
    // The downcast holds because shapes enter the private space only through Add, which takes a
    // Collider.
    for (SpaceShape* shape : _space.OverlapSphere(center, radius, includeTriggers))
        out.push_back(static_cast<Collider*>(shape));
    return out;
}

void PhysicsWorld::Add(Collider& collider) {
    _space.Add(collider, collider.attachedRigidbody());
}

void PhysicsWorld::Remove(Collider& collider) {
    _space.Remove(collider);
}

void PhysicsWorld::AttachBody(Rigidbody& body) {
    const SceneObject* object = &body.object();
    // The space knows nothing of scene objects, so this test tells it which shapes belong to the
    // body: those whose collider sits on the same object.
    _space.AttachBody(body, [object](SpaceShape& shape) {
        return &static_cast<Collider&>(shape).object() == object;
    });
}

void PhysicsWorld::DetachBody(Rigidbody& body) {
    _space.DetachBody(body);
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    _space.RefreshBody(body);
}

bool PhysicsWorld::Contains(const Collider& collider) {
    return PhysicsSpace::Contains(static_cast<const SpaceShape&>(collider));
}

bool PhysicsWorld::Contains(const Rigidbody& body) {
    return PhysicsSpace::Contains(static_cast<const SpaceBody&>(body));
}

}  // namespace platform
