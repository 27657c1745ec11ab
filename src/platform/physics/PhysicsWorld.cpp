#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

// Manifold points at most this far apart touch. Bullet keeps points a little
// beyond contact (its breaking threshold); those do not count as touching yet.
constexpr btScalar kTouch = 1e-3f;
// A pair that parts for only a few steps has not really let go: a ball stopped
// dead on a platform that bobs downward drops a few millimetres behind it and
// catches up again. Such a touch is the same contact, not a new landing.
constexpr int kRegripSteps = 8;
// Bullet's usual collision margin, shrunk on thin shapes so it never eats them.
constexpr btScalar kMargin = 0.04f;
constexpr float kSmallest = 1e-4f;

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// Materials mix like the average of the two, not Bullet's product (which would
// make a bouncy ball dead on any plain surface).
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

btScalar MarginFor(const glm::vec3& half) {
    return std::min(kMargin, 0.2f * std::min({half.x, half.y, half.z}));
}

std::unique_ptr<btConvexInternalShape> MakeShape(Collider::Shape shape, const glm::vec3& half) {
    std::unique_ptr<btConvexInternalShape> made;
    switch (shape) {
        case Collider::Shape::Box:
            made = std::make_unique<btBoxShape>(ToBt(half));
            break;
        case Collider::Shape::Sphere:
            return std::make_unique<btSphereShape>(half.x);  // its margin is its radius
        case Collider::Shape::Cylinder:
            made = std::make_unique<btCylinderShape>(ToBt(half));
            break;
    }
    made->setMargin(MarginFor(half));  // keeps the outer size
    return made;
}

btTransform TransformOf(const Collider& collider) {
    return btTransform(ToBt(collider.object().rotation()), ToBt(collider.worldCenter()));
}

/// One collider in the world: its Bullet shape and object, and the transform the
/// world last wrote to (or read from) its scene object.
struct Entry {
    uint64_t id = 0;
    Collider* collider = nullptr;
    Ref<Collider> alive;
    Rigidbody* body = nullptr;  // the rigidbody this collider is, if any
    Ref<Rigidbody> bodyAlive;
    bool trigger = false;
    bool kinematic = false;
    std::unique_ptr<btConvexInternalShape> shape;
    std::unique_ptr<btCollisionObject> object;
    glm::vec3 baseHalf{1.0f};  // the size the shape was made with; scaling covers the rest
    glm::vec3 half{1.0f};
    float appliedMass = -1.0f;
    glm::vec3 writtenPosition{0.0f};
    glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};

    bool dynamic() const { return body && !kinematic; }
    btRigidBody* rigid() const { return body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
};

Entry* EntryOf(const btCollisionObject* object) {
    return object ? static_cast<Entry*>(object->getUserPointer()) : nullptr;
}

/// Which pairs are looked at at all: never two triggers, never two colliders
/// without a rigidbody, and a solid pair only when one side is moved by physics.
bool MayMeet(const Entry& a, const Entry& b) {
    if (a.trigger && b.trigger) return false;
    if (!a.body && !b.body) return false;
    if (!a.trigger && !b.trigger && !a.dynamic() && !b.dynamic()) return false;
    return true;
}

bool Touches(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= kTouch) return true;
    return false;
}

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        bool groups = (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                      (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
        Entry* a = EntryOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        Entry* b = EntryOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        return groups && (!a || !b || MayMeet(*a, *b));
    }
};

/// A begin found during a step, delivered after it.
struct Report {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
};

bool InWorld(const Ref<Collider>& collider) {
    Collider* c = collider.get();
    return c && PhysicsWorld::Contains(*c);
}

/// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms,
/// megabytes cleared on every scene load; a course touches a few at a time, and
/// past the pool Bullet takes from the heap, with the same results.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

}  // namespace

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    void Build(Entry& e);
    void Unbuild(Entry& e);
    void ApplyBodyProperties(Entry& e);
    void ApplyFlags(Entry& e);
    void Rescale(Entry& e, const glm::vec3& half);
    Entry* Find(const Rigidbody& body) const;

    void SyncAll();
    void Sync(Entry& e);
    void ApplyForces();
    void WriteBack();
    std::vector<Report> CollectBegins();
    void Deliver(Scene& scene, const std::vector<Report>& reports);
    void Notify(Scene& scene, const Ref<Collider>& self, const Ref<Collider>& other, bool trigger);

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<std::unique_ptr<Entry>> entries;
    std::map<std::pair<uint64_t, uint64_t>, int64_t> lastTouch;  // pair -> last step it touched
    int64_t step = 0;
    uint64_t nextId = 1;
};

PhysicsWorld::Impl::Impl() {
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    world.setGravity(ToBt(gravity));
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

PhysicsWorld::Impl::~Impl() {
    for (auto& e : entries) Unbuild(*e);
    entries.clear();
}

void PhysicsWorld::Impl::Build(Entry& e) {
    btTransform at = TransformOf(*e.collider);
    if (e.body) {
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, e.shape.get());
        auto made = std::make_unique<btRigidBody>(info);
        made->setFlags(made->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        e.object = std::move(made);
    } else {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
    }
    e.object->setUserPointer(&e);
    e.object->setWorldTransform(at);
    e.object->setInterpolationWorldTransform(at);
    e.appliedMass = -1.0f;
    if (e.body) ApplyBodyProperties(e);
    ApplyFlags(e);
    if (btRigidBody* rigid = e.rigid()) {
        world.addRigidBody(rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        rigid->forceActivationState(DISABLE_DEACTIVATION);  // a resting ball still answers a push
        if (e.dynamic()) {
            rigid->setLinearVelocity(ToBt(e.body->cachedVelocity));
            rigid->setAngularVelocity(ToBt(e.body->cachedAngularVelocity));
        }
        e.body->_worldHandle = rigid;
    } else {
        world.addCollisionObject(e.object.get(), btBroadphaseProxy::DefaultFilter,
                                 btBroadphaseProxy::AllFilter);
    }
    e.writtenPosition = e.collider->object().position();
    e.writtenRotation = e.collider->object().rotation();
}

void PhysicsWorld::Impl::Unbuild(Entry& e) {
    if (!e.object) return;
    Rigidbody* body = e.bodyAlive.get();
    if (body && e.dynamic()) {
        // Out of the world the body keeps its velocity for when it comes back.
        body->cachedVelocity = ToGlm(e.rigid()->getLinearVelocity());
        body->cachedAngularVelocity = ToGlm(e.rigid()->getAngularVelocity());
    }
    if (body) body->_worldHandle = nullptr;
    world.removeCollisionObject(e.object.get());
    e.object.reset();
}

void PhysicsWorld::Impl::ApplyBodyProperties(Entry& e) {
    btRigidBody* rigid = e.rigid();
    const Rigidbody& body = *e.body;
    float mass = e.kinematic ? 0.0f : std::max(body.mass, 1e-3f);
    if (mass != e.appliedMass) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (mass > 0.0f) e.shape->calculateLocalInertia(mass, inertia);
        rigid->setMassProps(mass, inertia);
        rigid->updateInertiaTensor();
        e.appliedMass = mass;
        ApplyFlags(e);  // a zero mass marks the body static; it is kinematic
    }
    bool falls = body.useGravity && !e.kinematic;
    rigid->setGravity(falls ? ToBt(gravity) : btVector3(0.0f, 0.0f, 0.0f));
    // Drag is a rate per second: the velocity keeps exp(-drag) of itself each second.
    rigid->setDamping(1.0f - std::exp(-std::max(body.drag, 0.0f)),
                      1.0f - std::exp(-std::max(body.angularDrag, 0.0f)));
    rigid->setAngularFactor(body.freezeRotation ? 0.0f : 1.0f);
    if (body.freezeRotation) rigid->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    float radius = std::min({e.half.x, e.half.y, e.half.z});
    rigid->setCcdMotionThreshold(body.continuousCollision ? 0.5f * radius : 0.0f);
    rigid->setCcdSweptSphereRadius(body.continuousCollision ? 0.9f * radius : 0.0f);
}

void PhysicsWorld::Impl::ApplyFlags(Entry& e) {
    int flags = e.object->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (!e.body) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (e.body && e.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
}

void PhysicsWorld::Impl::Rescale(Entry& e, const glm::vec3& half) {
    e.half = half;
    e.shape->setLocalScaling(ToBt(half / e.baseHalf));
    if (e.collider->shape() != Collider::Shape::Sphere) e.shape->setMargin(MarginFor(half));
    e.appliedMass = -1.0f;  // the inertia follows the size
}

Entry* PhysicsWorld::Impl::Find(const Rigidbody& body) const {
    for (const auto& e : entries)
        if (e->body == &body) return e.get();
    return nullptr;
}

void PhysicsWorld::Impl::SyncAll() {
    // A collider freed without leaving (it cannot normally happen) is dropped here.
    std::erase_if(entries, [this](const std::unique_ptr<Entry>& e) {
        if (e->alive) return false;
        Unbuild(*e);
        return true;
    });
    for (auto& e : entries) Sync(*e);
}

void PhysicsWorld::Impl::Sync(Entry& e) {
    Collider& collider = *e.collider;
    if (collider.isTrigger != e.trigger || (e.body && !e.bodyAlive)) {
        // A new response or a lost body changes which pairs may meet: enter afresh.
        Unbuild(e);
        e.trigger = collider.isTrigger;
        if (!e.bodyAlive) e.body = nullptr;
        Build(e);
    }
    glm::vec3 half = glm::max(collider.worldHalfExtents(), glm::vec3(kSmallest));
    if (half != e.half) Rescale(e, half);
    e.object->setFriction(collider.friction);
    e.object->setRestitution(collider.restitution);
    if (e.body) ApplyBodyProperties(e);

    SceneObject& o = collider.object();
    glm::vec3 position = o.position();
    glm::quat rotation = o.rotation();
    if (!e.dynamic()) {
        // Static and kinematic shapes follow their objects (bobbing platforms).
        e.object->setWorldTransform(TransformOf(collider));
    } else if (position != e.writtenPosition || rotation != e.writtenRotation) {
        // Game code moved the object: the body jumps there and keeps its velocity.
        btTransform at = TransformOf(collider);
        e.object->setWorldTransform(at);
        e.object->setInterpolationWorldTransform(at);
    }
    e.writtenPosition = position;
    e.writtenRotation = rotation;
}

void PhysicsWorld::Impl::ApplyForces() {
    for (auto& e : entries) {
        if (!e->body) continue;
        glm::vec3 force = e->body->TakePendingForce();
        glm::vec3 change = e->body->TakePendingVelocityChange();
        if (!e->dynamic()) continue;  // a kinematic body is not pushed
        btRigidBody* rigid = e->rigid();
        rigid->applyCentralForce(ToBt(force));
        rigid->setLinearVelocity(rigid->getLinearVelocity() + ToBt(change));
    }
}

void PhysicsWorld::Impl::WriteBack() {
    for (auto& e : entries) {
        if (!e->dynamic()) continue;
        const btTransform& at = e->object->getWorldTransform();
        SceneObject& o = e->collider->object();
        bool turns = !e->body->freezeRotation;
        glm::quat rotation = turns ? ToGlm(at.getRotation()) : o.rotation();
        o.SetPosition(ToGlm(at.getOrigin()) - rotation * (o.lossyScale() * e->collider->center));
        if (turns) o.SetRotation(rotation);
        // Read back: under a parent the stored local values need not round-trip.
        e->writtenPosition = o.position();
        e->writtenRotation = o.rotation();
    }
}

std::vector<Report> PhysicsWorld::Impl::CollectBegins() {
    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<Report> begins;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        Entry* a = EntryOf(manifold->getBody0());
        Entry* b = EntryOf(manifold->getBody1());
        if (!a || !b || !MayMeet(*a, *b) || !Touches(*manifold)) continue;
        if (a->id > b->id) std::swap(a, b);
        // One pair may have two manifolds (continuous collision adds one): count it once.
        auto pair = std::make_pair(a->id, b->id);
        if (!now.insert(pair).second) continue;
        auto seen = lastTouch.find(pair);
        bool regrip = seen != lastTouch.end() && step - seen->second <= kRegripSteps;
        lastTouch[pair] = step;
        if (regrip) continue;
        begins.push_back({a->collider, b->collider, a->trigger || b->trigger});
    }
    std::erase_if(lastTouch,
                  [this](const auto& entry) { return step - entry.second > kRegripSteps; });
    ++step;
    return begins;
}

void PhysicsWorld::Impl::Deliver(Scene& scene, const std::vector<Report>& reports) {
    for (const Report& report : reports) {
        Notify(scene, report.a, report.b, report.trigger);
        Notify(scene, report.b, report.a, report.trigger);
    }
}

void PhysicsWorld::Impl::Notify(Scene& scene, const Ref<Collider>& self, const Ref<Collider>& other,
                                bool trigger) {
    if (!InWorld(self)) return;
    std::vector<Ref<Component>> listeners;  // a handler may add components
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

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}

bool PhysicsWorld::Contains(const Collider& collider) {
    return collider._worldHandle != nullptr;
}

bool PhysicsWorld::Contains(const Rigidbody& body) {
    return body._worldHandle != nullptr;
}

namespace {
btRigidBody& RigidOf(void* handle) {
    return *static_cast<btRigidBody*>(handle);
}
}  // namespace

glm::vec3 PhysicsWorld::LinearVelocity(const Rigidbody& body) {
    return ToGlm(RigidOf(body._worldHandle).getLinearVelocity());
}

void PhysicsWorld::SetLinearVelocity(Rigidbody& body, const glm::vec3& velocity) {
    btRigidBody& rigid = RigidOf(body._worldHandle);
    rigid.setLinearVelocity(ToBt(velocity));
    rigid.activate(true);
}

glm::vec3 PhysicsWorld::AngularVelocity(const Rigidbody& body) {
    return ToGlm(RigidOf(body._worldHandle).getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& body, const glm::vec3& velocity) {
    btRigidBody& rigid = RigidOf(body._worldHandle);
    rigid.setAngularVelocity(ToBt(velocity));
    rigid.activate(true);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _impl->gravity = gravity;
    _impl->world.setGravity(ToBt(gravity));
}

glm::vec3 PhysicsWorld::gravity() const {
    return _impl->gravity;
}

void PhysicsWorld::Step(Scene& scene, float dt) {
    Impl& w = *_impl;
    w.SyncAll();
    w.ApplyForces();
    // One step of exactly dt: forces applied above act over this step only.
    w.world.stepSimulation(dt, 0, dt);
    w.WriteBack();
    // Contacts as they stand where the bodies ended, which is what the game sees.
    w.world.performDiscreteCollisionDetection();
    w.Deliver(scene, w.CollectBegins());
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   bool includeTriggers) {
    Impl& w = *_impl;
    w.SyncAll();
    w.world.updateAabbs();
    btSphereShape sphere(std::max(radius, kSmallest));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));

    struct Hits : btCollisionWorld::ContactResultCallback {
        bool triggers = false;
        std::set<const Entry*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const Entry* e = EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return e && (triggers || !e->trigger);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                 int, const btCollisionObjectWrapper* b, int, int) override {
            if (point.getDistance() > kTouch) return 0;
            for (const btCollisionObjectWrapper* side : {a, b})
                if (const Entry* e = EntryOf(side->getCollisionObject())) found.insert(e);
            return 0;
        }
    } hits;
    hits.triggers = includeTriggers;
    w.world.contactTest(&probe, hits);

    std::vector<Collider*> out;  // in the order the colliders entered the world
    for (const auto& e : w.entries)
        if (hits.found.contains(e.get())) out.push_back(e->collider);
    return out;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider._worldHandle) return;
    Impl& w = *_impl;
    auto e = std::make_unique<Entry>();
    e->id = w.nextId++;
    e->collider = &collider;
    e->alive = &collider;
    Rigidbody* body = collider.attachedRigidbody();
    if (body && !body->_worldHandle) {  // one collider per body; others follow the object
        e->body = body;
        e->bodyAlive = body;
        e->kinematic = body->isKinematic();
    }
    e->trigger = collider.isTrigger;
    e->half = e->baseHalf = glm::max(collider.worldHalfExtents(), glm::vec3(kSmallest));
    e->shape = MakeShape(collider.shape(), e->half);
    w.Build(*e);
    collider._worldHandle = e.get();
    w.entries.push_back(std::move(e));
}

void PhysicsWorld::Remove(Collider& collider) {
    auto* e = static_cast<Entry*>(collider._worldHandle);
    if (!e) return;
    Impl& w = *_impl;
    w.Unbuild(*e);
    collider._worldHandle = nullptr;
    std::erase_if(w.entries, [e](const std::unique_ptr<Entry>& owned) { return owned.get() == e; });
}

void PhysicsWorld::AttachBody(Rigidbody& body) {
    if (body._worldHandle) return;
    Impl& w = *_impl;
    for (auto& e : w.entries) {
        if (e->body || &e->collider->object() != &body.object()) continue;
        w.Unbuild(*e);
        e->body = &body;
        e->bodyAlive = &body;
        e->kinematic = body.isKinematic();
        w.Build(*e);
        return;
    }
}

void PhysicsWorld::DetachBody(Rigidbody& body) {
    Impl& w = *_impl;
    Entry* e = w.Find(body);
    if (!e) return;
    w.Unbuild(*e);
    e->body = nullptr;
    e->bodyAlive = nullptr;
    e->kinematic = false;
    w.Build(*e);
}

void PhysicsWorld::RefreshBody(Rigidbody& body) {
    Impl& w = *_impl;
    Entry* e = w.Find(body);
    if (!e) return;
    w.Unbuild(*e);
    e->kinematic = body.isKinematic();
    w.Build(*e);
}

}  // namespace platform
