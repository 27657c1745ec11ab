#include "platform/physics/PhysicsSpace.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

namespace platform {

// The Bullet side of the space. A named namespace, not an anonymous one: the
// space's Impl holds these records, and Impl itself is not file-local.
namespace bullet {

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

std::unique_ptr<btConvexInternalShape> MakeShape(ShapeKind shape, const glm::vec3& half) {
    std::unique_ptr<btConvexInternalShape> made;
    switch (shape) {
        case ShapeKind::Box:
            made = std::make_unique<btBoxShape>(ToBt(half));
            break;
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(half.x);  // its margin is its radius
        case ShapeKind::Cylinder:
            made = std::make_unique<btCylinderShape>(ToBt(half));
            break;
    }
    made->setMargin(MarginFor(half));  // keeps the outer size
    return made;
}

btTransform TransformOf(const SpaceShape& shape) {
    return btTransform(ToBt(shape.SpaceRotation()), ToBt(shape.worldCenter()));
}

bool Alive(const std::weak_ptr<Tracked*>& token) {
    auto alive = token.lock();
    return alive && *alive;
}

/// One shape in the space: its Bullet shape and object, and the placement the
/// space last wrote to (or read from) its owner.
struct Entry {
    uint64_t id = 0;
    SpaceShape* collider = nullptr;
    std::weak_ptr<Tracked*> alive;
    SpaceBody* body = nullptr;  // the body this shape is, if any
    std::weak_ptr<Tracked*> bodyAlive;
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

/// A begin found during a step, handed on after it.
struct Report {
    SpaceShape* a = nullptr;
    std::weak_ptr<Tracked*> aAlive;
    SpaceShape* b = nullptr;
    std::weak_ptr<Tracked*> bAlive;
    bool trigger = false;
};

/// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms,
/// megabytes cleared on every scene load; a course touches a few at a time, and
/// past the pool Bullet takes from the heap, with the same results.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

/// The collision configuration holds no state of a world, only its pools and
/// the table of pair algorithms, yet making and freeing it is most of what a
/// scene reload spends on physics (the pools are large blocks the allocator
/// must merge back). One per thread, shared by the worlds built on it: a world
/// keeps it alive, and the pools are never touched by two threads.
std::shared_ptr<btDefaultCollisionConfiguration> SharedConfiguration() {
    thread_local const auto shared =
        std::make_shared<btDefaultCollisionConfiguration>(SmallPools());
    return shared;
}

}  // namespace bullet

using namespace bullet;

struct PhysicsSpace::Impl {
    Impl();
    ~Impl();

    void Build(Entry& e);
    void Unbuild(Entry& e);
    void ApplyBodyProperties(Entry& e);
    void ApplyFlags(Entry& e);
    void Rescale(Entry& e, const glm::vec3& half);
    Entry* Find(const SpaceBody& body) const;

    void SyncAll();
    void Sync(Entry& e);
    void ApplyForces();
    void WriteBack();
    std::vector<Report> CollectBegins();

    std::shared_ptr<btDefaultCollisionConfiguration> configuration = SharedConfiguration();
    btCollisionDispatcher dispatcher{configuration.get()};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, configuration.get()};
    PairFilter filter;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<std::unique_ptr<Entry>> entries;
    std::map<std::pair<uint64_t, uint64_t>, int64_t> lastTouch;  // pair -> last step it touched
    int64_t step = 0;
    uint64_t nextId = 1;
};

PhysicsSpace::Impl::Impl() {
    // Bullet keeps these two in globals: set once, as worlds may be made on several
    // threads at once (the board's verifiers replay side by side).
    static std::once_flag combined;
    std::call_once(combined, [] {
        gCalculateCombinedFrictionCallback = &AverageFriction;
        gCalculateCombinedRestitutionCallback = &AverageRestitution;
    });
    world.setGravity(ToBt(gravity));
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

PhysicsSpace::Impl::~Impl() {
    for (auto& e : entries) Unbuild(*e);
    entries.clear();
}

void PhysicsSpace::Impl::Build(Entry& e) {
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
        e.body->_spaceHandle = rigid;
    } else {
        world.addCollisionObject(e.object.get(), btBroadphaseProxy::DefaultFilter,
                                 btBroadphaseProxy::AllFilter);
    }
    e.writtenPosition = e.collider->SpacePosition();
    e.writtenRotation = e.collider->SpaceRotation();
}

void PhysicsSpace::Impl::Unbuild(Entry& e) {
    if (!e.object) return;
    SpaceBody* body = Alive(e.bodyAlive) ? e.body : nullptr;
    if (body && e.dynamic()) {
        // Out of the world the body keeps its velocity for when it comes back.
        body->cachedVelocity = ToGlm(e.rigid()->getLinearVelocity());
        body->cachedAngularVelocity = ToGlm(e.rigid()->getAngularVelocity());
    }
    if (body) body->_spaceHandle = nullptr;
    world.removeCollisionObject(e.object.get());
    e.object.reset();
}

void PhysicsSpace::Impl::ApplyBodyProperties(Entry& e) {
    btRigidBody* rigid = e.rigid();
    const BodySettings body = e.body->SpaceSettings();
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

void PhysicsSpace::Impl::ApplyFlags(Entry& e) {
    int flags = e.object->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (!e.body) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (e.body && e.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
}

void PhysicsSpace::Impl::Rescale(Entry& e, const glm::vec3& half) {
    e.half = half;
    e.shape->setLocalScaling(ToBt(half / e.baseHalf));
    if (e.collider->SpaceKind() != ShapeKind::Sphere) e.shape->setMargin(MarginFor(half));
    e.appliedMass = -1.0f;  // the inertia follows the size
}

Entry* PhysicsSpace::Impl::Find(const SpaceBody& body) const {
    for (const auto& e : entries)
        if (e->body == &body) return e.get();
    return nullptr;
}

void PhysicsSpace::Impl::SyncAll() {
    // A shape freed without leaving (it cannot normally happen) is dropped here.
    std::erase_if(entries, [this](const std::unique_ptr<Entry>& e) {
        if (Alive(e->alive)) return false;
        Unbuild(*e);
        return true;
    });
    for (auto& e : entries) Sync(*e);
}

void PhysicsSpace::Impl::Sync(Entry& e) {
    SpaceShape& collider = *e.collider;
    if (collider.SpaceTrigger() != e.trigger || (e.body && !Alive(e.bodyAlive))) {
        // A new response or a lost body changes which pairs may meet: enter afresh.
        Unbuild(e);
        e.trigger = collider.SpaceTrigger();
        if (!Alive(e.bodyAlive)) e.body = nullptr;
        Build(e);
    }
    glm::vec3 half = glm::max(collider.worldHalfExtents(), glm::vec3(kSmallest));
    if (half != e.half) Rescale(e, half);
    e.object->setFriction(collider.SpaceFriction());
    e.object->setRestitution(collider.SpaceRestitution());
    if (e.body) ApplyBodyProperties(e);

    glm::vec3 position = collider.SpacePosition();
    glm::quat rotation = collider.SpaceRotation();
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

void PhysicsSpace::Impl::ApplyForces() {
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

void PhysicsSpace::Impl::WriteBack() {
    for (auto& e : entries) {
        if (!e->dynamic()) continue;
        const btTransform& at = e->object->getWorldTransform();
        SpaceShape& shape = *e->collider;
        bool turns = !e->body->SpaceSettings().freezeRotation;
        shape.SpacePlace(ToGlm(at.getOrigin()), ToGlm(at.getRotation()), turns);
        // Read back: under a parent the stored local values need not round-trip.
        e->writtenPosition = shape.SpacePosition();
        e->writtenRotation = shape.SpaceRotation();
    }
}

std::vector<Report> PhysicsSpace::Impl::CollectBegins() {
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
        begins.push_back({a->collider, a->alive, b->collider, b->alive, a->trigger || b->trigger});
    }
    std::erase_if(lastTouch,
                  [this](const auto& entry) { return step - entry.second > kRegripSteps; });
    ++step;
    return begins;
}

PhysicsSpace::PhysicsSpace() : _impl(std::make_unique<Impl>()) {}

namespace {
btRigidBody& RigidOf(void* handle) {
    return *static_cast<btRigidBody*>(handle);
}
}  // namespace

glm::vec3 PhysicsSpace::LinearVelocity(const SpaceBody& body) {
    return ToGlm(RigidOf(body._spaceHandle).getLinearVelocity());
}

void PhysicsSpace::SetLinearVelocity(SpaceBody& body, const glm::vec3& velocity) {
    btRigidBody& rigid = RigidOf(body._spaceHandle);
    rigid.setLinearVelocity(ToBt(velocity));
    rigid.activate(true);
}

glm::vec3 PhysicsSpace::AngularVelocity(const SpaceBody& body) {
    return ToGlm(RigidOf(body._spaceHandle).getAngularVelocity());
}

void PhysicsSpace::SetAngularVelocity(SpaceBody& body, const glm::vec3& velocity) {
    btRigidBody& rigid = RigidOf(body._spaceHandle);
    rigid.setAngularVelocity(ToBt(velocity));
    rigid.activate(true);
}

PhysicsSpace::~PhysicsSpace() = default;

void PhysicsSpace::SetGravity(const glm::vec3& gravity) {
    _impl->gravity = gravity;
    _impl->world.setGravity(ToBt(gravity));
}

glm::vec3 PhysicsSpace::gravity() const {
    return _impl->gravity;
}

void PhysicsSpace::Step(float dt, const ContactBegin& onBegin) {
    Impl& w = *_impl;
    w.SyncAll();
    w.ApplyForces();
    // One step of exactly dt: forces applied above act over this step only.
    w.world.stepSimulation(dt, 0, dt);
    w.WriteBack();
    // Contacts as they stand where the bodies ended, which is what the game sees.
    w.world.performDiscreteCollisionDetection();
    for (const Report& report : w.CollectBegins()) {
        // An earlier callback may have destroyed either owner.
        if (Alive(report.aAlive) && Alive(report.bAlive))
            onBegin(*report.a, *report.b, report.trigger);
    }
}

std::vector<SpaceShape*> PhysicsSpace::OverlapSphere(const glm::vec3& center, float radius,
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

    std::vector<SpaceShape*> out;  // in the order the shapes entered the space
    for (const auto& e : w.entries)
        if (hits.found.contains(e.get())) out.push_back(e->collider);
    return out;
}

void PhysicsSpace::Add(SpaceShape& collider, SpaceBody* body) {
    if (collider._spaceHandle) return;
    Impl& w = *_impl;
    auto e = std::make_unique<Entry>();
    e->id = w.nextId++;
    e->collider = &collider;
    e->alive = collider.SpaceAlive();
    if (body && !body->_spaceHandle) {  // one shape per body; others follow the object
        e->body = body;
        e->bodyAlive = body->SpaceAlive();
        e->kinematic = body->SpaceKinematic();
    }
    e->trigger = collider.SpaceTrigger();
    e->half = e->baseHalf = glm::max(collider.worldHalfExtents(), glm::vec3(kSmallest));
    e->shape = MakeShape(collider.SpaceKind(), e->half);
    w.Build(*e);
    collider._spaceHandle = e.get();
    w.entries.push_back(std::move(e));
}

void PhysicsSpace::Remove(SpaceShape& collider) {
    auto* e = static_cast<Entry*>(collider._spaceHandle);
    if (!e) return;
    Impl& w = *_impl;
    w.Unbuild(*e);
    collider._spaceHandle = nullptr;
    std::erase_if(w.entries, [e](const std::unique_ptr<Entry>& owned) { return owned.get() == e; });
}

void PhysicsSpace::AttachBody(SpaceBody& body, const std::function<bool(SpaceShape&)>& mine) {
    if (body._spaceHandle) return;
    Impl& w = *_impl;
    for (auto& e : w.entries) {
        if (e->body || !mine(*e->collider)) continue;
        w.Unbuild(*e);
        e->body = &body;
        e->bodyAlive = body.SpaceAlive();
        e->kinematic = body.SpaceKinematic();
        w.Build(*e);
        return;
    }
}

void PhysicsSpace::DetachBody(SpaceBody& body) {
    Impl& w = *_impl;
    Entry* e = w.Find(body);
    if (!e) return;
    w.Unbuild(*e);
    e->body = nullptr;
    e->bodyAlive.reset();
    e->kinematic = false;
    w.Build(*e);
}

void PhysicsSpace::RefreshBody(SpaceBody& body) {
    Impl& w = *_impl;
    Entry* e = w.Find(body);
    if (!e) return;
    w.Unbuild(*e);
    e->kinematic = body.SpaceKinematic();
    w.Build(*e);
}

}  // namespace platform
