#include "platform/physics/PhysicsWorld.h"

// Placeholder until the Bullet world lands.
namespace platform {
struct PhysicsWorld::Impl {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
};
PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::SetGravity(const glm::vec3& g) { _impl->gravity = g; }
glm::vec3 PhysicsWorld::gravity() const { return _impl->gravity; }
void PhysicsWorld::Step(Scene&, float) {}
std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3&, float, bool) { return {}; }
void PhysicsWorld::Add(Collider&) {}
void PhysicsWorld::Remove(Collider&) {}
}  // namespace platform
