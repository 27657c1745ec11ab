#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Collider.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace physics_test {
namespace {

using platform::BoxCollider;
using platform::Collider;
using platform::Component;
using platform::CylinderCollider;
using platform::ForceMode;
using platform::Rigidbody;
using platform::Scene;
using platform::SceneObject;
using platform::SphereCollider;

constexpr float kStep = 0.02f;

/// Writes down every contact and trigger entry its object hears.
class ContactLog : public Component {
public:
    SKYPUTT_COMPONENT(ContactLog)
    std::vector<std::string> heard;  // "contact:Other" or "trigger:Other"
    std::function<void(ContactLog&, Collider&)> onContact;

    void OnCollisionEnter(Collider& other) override {
        heard.push_back("contact:" + other.object().name());
        if (onContact) onContact(*this, other);
    }
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("trigger:" + other.object().name());
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), what));
    }
};

/// Fails on every contact, like a buggy game component.
class Thrower : public Component {
public:
    SKYPUTT_COMPONENT(Thrower)
    void OnCollisionEnter(Collider&) override { throw std::runtime_error("boom"); }
};

glm::quat Turn(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

const glm::vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

SceneObject* AddBox(Scene& s, const std::string& name, const glm::vec3& at, const glm::vec3& size,
                    bool trigger = false) {
    SceneObject* o = s.CreateObject(name);
    o->localPosition = at;
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return o;
}

/// A sphere with a rigidbody: the ball of the fixtures.
SceneObject* AddBall(Scene& s, const std::string& name, const glm::vec3& at, float radius = 0.25f) {
    SceneObject* o = s.CreateObject(name);
    o->localPosition = at;
    o->AddComponent<SphereCollider>()->radius = radius;
    o->AddComponent<Rigidbody>();
    return o;
}

ContactLog* Listen(SceneObject* o) {
    return o->AddComponent<ContactLog>();
}

void Step(support::GameTestContext& ctx, int steps = 1) {
    for (int i = 0; i < steps; ++i) ctx.scene().physics().Step(ctx.scene(), kStep);
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* c : colliders) names.push_back(c->object().name());
    std::sort(names.begin(), names.end());
    return names;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const std::string& what) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " axis " << i;
}

TEST(PhysicsContact, RestingBallHearsOneBeginAndSoDoesTheBox) {
    support::GameTestContext ctx;
    ContactLog* ball = nullptr;
    ContactLog* box = nullptr;
    ctx.Build([&](Scene& s) {
        box = Listen(AddBox(s, "Box", {0, 0, 0}, {4, 0.5f, 4}));
        ball = Listen(AddBall(s, "Ball", {0, 1, 0}));
    });
    ctx.Simulate(3.0);
    EXPECT_EQ(ball->heard, std::vector<std::string>{"contact:Box"});
    EXPECT_EQ(box->heard, std::vector<std::string>{"contact:Ball"});
    EXPECT_NEAR(ball->object().position().y, 0.5f, 0.02f);  // resting on the top face
}

TEST(PhysicsContact, BounceThatLeavesAndComesBackBeginsAgain) {
    support::GameTestContext ctx;
    ContactLog* ball = nullptr;
    ContactLog* box = nullptr;
    ctx.Build([&](Scene& s) {
        SceneObject* floor = AddBox(s, "Box", {0, 0, 0}, {4, 0.5f, 4});
        floor->GetComponent<Collider>()->restitution = 0.9f;
        box = Listen(floor);
        SceneObject* b = AddBall(s, "Ball", {0, 2, 0});
        b->GetComponent<Collider>()->restitution = 0.9f;
        ball = Listen(b);
    });
    ctx.Simulate(3.0);
    EXPECT_GE(ball->Count("contact:Box"), 2);
    EXPECT_EQ(box->Count("contact:Ball"), ball->Count("contact:Box"));
}

TEST(PhysicsContact, ABallStoppedOnASinkingPlatformKeepsOneContact) {
    // A ball stopped dead on a platform that bobs downward lags a few millimetres
    // behind it each step and catches up: one landing, not a stream of them.
    for (float speed : {0.1f, 0.33f, 0.6f}) {
        SCOPED_TRACE(speed);
        support::GameTestContext ctx;
        ContactLog* ball = nullptr;
        SceneObject* floor = nullptr;
        ctx.Build([&](Scene& s) {
            floor = AddBox(s, "Box", {0, 0, 0}, {4, 0.5f, 4});
            ball = Listen(AddBall(s, "Ball", {0, 0.5f, 0}));
        });
        ctx.Simulate(0.5);
        ASSERT_EQ(ball->Count("contact:Box"), 1);
        for (int frame = 0; frame < 120; ++frame) {
            floor->localPosition.y -= speed / 60.0f;
            // The ball stops dead at every contact, as the game's ball does.
            ball->object().GetComponent<Rigidbody>()->SetVelocity(glm::vec3(0.0f));
            ctx.Frames(1);
        }
        EXPECT_EQ(ball->Count("contact:Box"), 1);
    }
}

TEST(PhysicsContact, FailingHandlerIsLoggedAndTheOthersStillHear) {
    support::GameTestContext ctx;
    ctx.ExpectErrorLog("Thrower on /Ball (OnCollisionEnter)");
    ContactLog* ball = nullptr;
    ContactLog* box = nullptr;
    ctx.Build([&](Scene& s) {
        box = Listen(AddBox(s, "Box", {0, 0, 0}, {4, 0.5f, 4}));
        SceneObject* b = AddBall(s, "Ball", {0, 1, 0});
        b->AddComponent<Thrower>();
        ball = Listen(b);
    });
    ctx.Simulate(1.0);
    ASSERT_EQ(ctx.Errors().size(), 1u);
    EXPECT_NE(ctx.Errors()[0].find("Thrower"), std::string::npos);
    EXPECT_NE(ctx.Errors()[0].find("OnCollisionEnter"), std::string::npos);
    EXPECT_EQ(ball->Count("contact:Box"), 1);
    EXPECT_EQ(box->Count("contact:Ball"), 1);
}

TEST(PhysicsContact, HandlerThatDeactivatesAColliderSilencesItsLaterReports) {
    // Two balls land in the same step; the box switches itself off at its first contact.
    support::GameTestContext ctx;
    ContactLog* left = nullptr;
    ContactLog* right = nullptr;
    ContactLog* box = nullptr;
    ctx.Build([&](Scene& s) {
        left = Listen(AddBall(s, "Left", {-1, 1, 0}));
        right = Listen(AddBall(s, "Right", {1, 1, 0}));
        box = Listen(AddBox(s, "Box", {0, 0, 0}, {4, 0.5f, 4}));
        box->onContact = [](ContactLog& self, Collider&) { self.object().SetActive(false); };
    });
    ctx.Simulate(1.0);
    EXPECT_EQ(box->heard.size(), 1u);
    EXPECT_EQ(left->heard.size() + right->heard.size(), 1u);
    EXPECT_FALSE(platform::PhysicsWorld::Contains(*box->object().GetComponent<Collider>()));
}

TEST(PhysicsContact, DestroyingObjectsInsideAHandlerIsSafe) {
    support::GameTestContext ctx;
    ContactLog* box = nullptr;
    platform::Ref<SceneObject> ball;
    platform::Ref<SceneObject> other;
    ctx.Build([&](Scene& s) {
        box = Listen(AddBox(s, "Box", {0, 0, 0}, {6, 0.5f, 4}));
        ball = AddBall(s, "Ball", {-1, 1, 0});
        other = AddBall(s, "Other", {1, 1, 0});
        // The ball takes itself and the other ball away at its contact.
        Listen(ball.get())->onContact = [&](ContactLog& self, Collider&) {
            self.scene().Destroy(&self.object());
            self.scene().Destroy(other.get());
        };
    });
    ctx.Simulate(1.0);
    EXPECT_EQ(ball.get(), nullptr);
    EXPECT_EQ(other.get(), nullptr);
    EXPECT_GE(box->Count("contact:Ball"), 1);
    EXPECT_TRUE(ctx.Errors().empty());
    EXPECT_TRUE(Names(ctx.scene().physics().OverlapSphere({0, 1, 0}, 3.0f)) ==
                std::vector<std::string>{"Box"});
}

TEST(PhysicsTrigger, EntryFollowsTheRealShapeAndReachesBothSides) {
    enum class Zone { TurnedBox, Cylinder };
    struct Case {
        const char* name;
        Zone zone;
        glm::vec3 start;
        glm::vec3 velocity;
        bool ballIsTrigger;
        int entries;  // heard on each side
    };
    // The turned box is a diamond |x| + |z| <= 1.41 in plan, its bounding box a square
    // of 1.41; the cylinder has radius 1. The corner paths cross the bounding box only.
    const Case cases[] = {
        {"through the turned box", Zone::TurnedBox, {-3, 0, 0}, {5, 0, 0}, false, 1},
        {"past the turned box's corner", Zone::TurnedBox, {3.1f, 0, -0.9f}, {-4, 0, 4}, false, 0},
        {"through the cylinder", Zone::Cylinder, {0, 0, -3}, {0, 0, 5}, false, 1},
        {"past the cylinder's corner", Zone::Cylinder, {2.6f, 0, -0.9f}, {-4, 0, 4}, false, 0},
        {"trigger through trigger", Zone::TurnedBox, {-3, 0, 0}, {5, 0, 0}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::GameTestContext ctx;
        ContactLog* ball = nullptr;
        ContactLog* zone = nullptr;
        ctx.Build([&](Scene& s) {
            s.physics().SetGravity({0, 0, 0});
            SceneObject* z = s.CreateObject("Zone");
            if (c.zone == Zone::TurnedBox) {
                z->localRotation = Turn(45, kY);
                z->AddComponent<BoxCollider>()->size = glm::vec3(2);
            } else {
                auto* post = z->AddComponent<CylinderCollider>();
                post->radius = 1;
                post->height = 2;
            }
            z->GetComponent<Collider>()->isTrigger = true;
            zone = Listen(z);
            SceneObject* b = AddBall(s, "Ball", c.start, 0.1f);
            b->GetComponent<Collider>()->isTrigger = c.ballIsTrigger;
            b->GetComponent<Rigidbody>()->SetVelocity(c.velocity);
            ball = Listen(b);
        });
        ctx.Simulate(2.0);
        EXPECT_EQ(zone->heard, std::vector<std::string>(c.entries, "trigger:Ball"));
        EXPECT_EQ(ball->heard, std::vector<std::string>(c.entries, "trigger:Zone"));
        // A trigger never pushes back.
        ExpectNear(ball->object().GetComponent<Rigidbody>()->velocity(), c.velocity, 1e-4f,
                   "velocity");
    }
}

TEST(PhysicsTrigger, StaticTriggerOverStaticBoxHearsNothing) {
    support::GameTestContext ctx;
    ContactLog* zone = nullptr;
    ContactLog* box = nullptr;
    ctx.Build([&](Scene& s) {
        zone = Listen(AddBox(s, "Zone", {0, 0, 0}, {2, 2, 2}, true));
        box = Listen(AddBox(s, "Box", {0.5f, 0, 0}, {2, 2, 2}));
    });
    ctx.Simulate(0.5);
    EXPECT_TRUE(zone->heard.empty());
    EXPECT_TRUE(box->heard.empty());
}

TEST(PhysicsWorld, OverlapSphereFindsTheCollidersItsSphereTouches) {
    support::GameTestContext ctx;
    ctx.Build([&](Scene& s) {
        AddBox(s, "Box", {0, 0, 0}, {2, 2, 2});
        s.CreateObject("Ball")->AddComponent<SphereCollider>();  // radius 0.5
        s.Find("Ball")->localPosition = {5, 0, 0};
        AddBox(s, "Zone", {0, 0, 5}, {2, 2, 2}, true);
        AddBox(s, "Diamond", {-5, 0, 0}, {2, 2, 2})->localRotation = Turn(45, kY);
        SceneObject* post = s.CreateObject("Post");
        post->localPosition = {0, 0, -5};
        post->AddComponent<CylinderCollider>()->radius = 0.5f;  // height 1
    });
    struct Case {
        glm::vec3 center;
        float radius;
        bool triggers;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0.1f, false, {"Box"}},             // inside
        {{1.5f, 0, 0}, 0.6f, false, {"Box"}},          // reaches the face 0.5 away
        {{1.5f, 0, 0}, 0.4f, false, {}},               // falls short of it
        {{2.5f, 0, 0}, 3.0f, false, {"Ball", "Box"}},  // two at once
        {{0, 0, 5}, 0.5f, false, {}},                  // triggers left out
        {{0, 0, 5}, 0.5f, true, {"Zone"}},             // ... unless asked for
        {{-3.8f, 0, 1.2f}, 0.5f, false, {}},           // in the diamond's bounding box only
        {{-3.8f, 0, 1.2f}, 0.8f, false, {"Diamond"}},  // 0.7 from its real face
        {{0, 0, -4.2f}, 0.2f, false, {}},              // 0.3 from the post's side
        {{0, 0, -4.2f}, 0.4f, false, {"Post"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "sphere at " << c.center.x << "," << c.center.z << " r " << c.radius);
        EXPECT_EQ(Names(ctx.scene().physics().OverlapSphere(c.center, c.radius, c.triggers)),
                  c.found);
    }
}

TEST(Collider, BoundsCoverTheRealShapeInWorldSpace) {
    struct Case {
        const char* name;
        Collider::Shape shape;
        glm::vec3 dims;  // box: size; sphere: (radius); cylinder: (radius, height)
        glm::vec3 center;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        glm::vec3 boundsCenter;
        glm::vec3 boundsSize;
    };
    const glm::quat none(1, 0, 0, 0);
    const float d = 2.0f * std::sqrt(2.0f);
    const Case cases[] = {
        {"box turned a quarter",
         Collider::Shape::Box,
         {2, 1, 1},
         {0, 0, 0},
         {1, 2, 3},
         Turn(90, kY),
         {1, 1, 1},
         {1, 2, 3},
         {1, 1, 2}},
        {"scaled box turned 45",
         Collider::Shape::Box,
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         Turn(45, kZ),
         {2, 2, 2},
         {0, 0, 0},
         {d, d, 2}},
        {"offset box, stretched and tipped",
         Collider::Shape::Box,
         {1, 1, 1},
         {0, 1, 0},
         {0, 0, 0},
         Turn(90, kX),
         {1, 2, 1},
         {0, 0, 2},
         {1, 1, 2}},
        {"sphere takes its largest scale",
         Collider::Shape::Sphere,
         {0.5f, 0, 0},
         {0, 0, 0},
         {0, 1, 0},
         none,
         {1, 3, 2},
         {0, 1, 0},
         {3, 3, 3}},
        {"cylinder laid on its side",
         Collider::Shape::Cylinder,
         {0.5f, 2, 0},
         {0, 0, 0},
         {0, 0, 0},
         Turn(90, kZ),
         {1, 1, 1},
         {0, 0, 0},
         {2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::GameTestContext ctx;
        Collider* collider = nullptr;
        ctx.Build([&](Scene& s) {
            SceneObject* o = s.CreateObject("Shape");
            o->localPosition = c.position;
            o->localRotation = c.rotation;
            o->localScale = c.scale;
            if (c.shape == Collider::Shape::Box) {
                auto* box = o->AddComponent<BoxCollider>();
                box->size = c.dims;
                collider = box;
            } else if (c.shape == Collider::Shape::Sphere) {
                auto* sphere = o->AddComponent<SphereCollider>();
                sphere->radius = c.dims.x;
                collider = sphere;
            } else {
                auto* post = o->AddComponent<CylinderCollider>();
                post->radius = c.dims.x;
                post->height = c.dims.y;
                collider = post;
            }
            collider->center = c.center;
        });
        platform::Bounds b = collider->bounds();
        ExpectNear(b.center, c.boundsCenter, 1e-4f, "center");
        ExpectNear(b.size, c.boundsSize, 1e-4f, "size");
    }
}

TEST(Collider, StaticColliderFollowsItsObject) {
    support::GameTestContext ctx;
    SceneObject* floor = nullptr;
    ContactLog* ball = nullptr;
    ctx.Build([&](Scene& s) {
        floor = AddBox(s, "Box", {0, 0, 0}, {1, 0.5f, 1});
        ball = Listen(AddBall(s, "Ball", {3, 1, 0}));
    });
    floor->localScale = {8, 1, 1};  // now reaches under the ball
    ctx.Simulate(1.0);
    EXPECT_EQ(ball->heard, std::vector<std::string>{"contact:Box"});
    EXPECT_NEAR(ball->object().position().y, 0.5f, 0.02f);
    floor->localPosition = {0, -50, 0};  // pulled out from under it
    ctx.Simulate(1.0);
    EXPECT_LT(ball->object().position().y, -2.0f);
}

TEST(Collider, DeactivatedObjectIsOutOfTheWorldUntilActiveAgain) {
    support::GameTestContext ctx;
    SceneObject* holder = nullptr;
    Collider* box = nullptr;
    ctx.Build([&](Scene& s) {
        holder = s.CreateObject("Holder");
        SceneObject* o = s.CreateObject("Box", holder);
        box = o->AddComponent<BoxCollider>();
    });
    auto found = [&] { return Names(ctx.scene().physics().OverlapSphere({0, 0, 0}, 0.1f)); };
    EXPECT_EQ(found(), std::vector<std::string>{"Box"});
    holder->SetActive(false);
    EXPECT_FALSE(platform::PhysicsWorld::Contains(*box));
    EXPECT_TRUE(found().empty());
    holder->SetActive(true);
    EXPECT_TRUE(platform::PhysicsWorld::Contains(*box));
    EXPECT_EQ(found(), std::vector<std::string>{"Box"});
}

TEST(Rigidbody, AddForceActsOnTheNextStepOnly) {
    struct Case {
        ForceMode mode;
        float firstStepChange;  // of velocity along x, for a push of 10 on a mass of 2
    };
    const Case cases[] = {
        {ForceMode::Force, 10 * kStep / 2},
        {ForceMode::Acceleration, 10 * kStep},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        support::GameTestContext ctx;
        Rigidbody* body = nullptr;
        ctx.Build([&](Scene& s) {
            s.physics().SetGravity({0, 0, 0});
            body = AddBall(s, "Ball", {0, 0, 0})->GetComponent<Rigidbody>();
            body->mass = 2;
        });
        body->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(body->velocity().x, 0.0f);  // queued, not yet applied
        Step(ctx);
        EXPECT_NEAR(body->velocity().x, c.firstStepChange, 1e-5f);
        Step(ctx);
        EXPECT_NEAR(body->velocity().x, c.firstStepChange, 1e-5f);
    }
}

TEST(Rigidbody, VelocityIsKeptBeforeTheBodyExistsAndWhileOutOfTheWorld) {
    support::GameTestContext ctx;
    Rigidbody* body = nullptr;
    ctx.Build([&](Scene& s) {
        s.physics().SetGravity({0, 0, 0});
        body = AddBall(s, "Ball", {0, 0, 0})->GetComponent<Rigidbody>();
        body->SetVelocity({1, 0, 0});  // the body is built later, when the scene wakes
    });
    Step(ctx, 5);
    EXPECT_NEAR(body->object().position().x, 0.1f, 1e-5f);
    body->object().SetActive(false);
    ExpectNear(body->velocity(), {1, 0, 0}, 1e-6f, "velocity while away");
    body->object().SetActive(true);
    Step(ctx, 5);
    EXPECT_NEAR(body->object().position().x, 0.2f, 1e-5f);
}

TEST(Rigidbody, MovingTheObjectTeleportsTheBodyKeepingItsVelocity) {
    support::GameTestContext ctx;
    Rigidbody* body = nullptr;
    ctx.Build([&](Scene& s) {
        s.physics().SetGravity({0, 0, 0});
        body = AddBall(s, "Ball", {0, 0, 0})->GetComponent<Rigidbody>();
        body->SetVelocity({1, 0, 0});
    });
    Step(ctx);
    body->object().SetPosition({10, 5, 0});
    Step(ctx);
    ExpectNear(body->object().position(), {10 + kStep, 5, 0}, 1e-5f, "position");
    ExpectNear(body->velocity(), {1, 0, 0}, 1e-6f, "velocity");
}

TEST(Rigidbody, KinematicBodyFollowsItsObjectInsteadOfPhysics) {
    support::GameTestContext ctx;
    Rigidbody* body = nullptr;
    ctx.Build([&](Scene& s) { body = AddBall(s, "Ball", {0, 5, 0})->GetComponent<Rigidbody>(); });
    body->SetKinematic(true);
    ctx.Simulate(1.0);
    ExpectNear(body->object().position(), {0, 5, 0}, 1e-6f, "held still");
    body->object().SetPosition({2, 3, 0});
    ctx.Simulate(0.5);
    ExpectNear(body->object().position(), {2, 3, 0}, 1e-6f, "moved by the game");
    body->SetKinematic(false);
    ctx.Simulate(0.5);
    EXPECT_LT(body->object().position().y, 2.0f);  // falling again
}

TEST(Rigidbody, FrozenRotationKeepsTheFacingTheGameGives) {
    // A ball rolling down a tilted plate: free, it spins; frozen, it keeps its facing.
    for (bool frozen : {true, false}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        support::GameTestContext ctx;
        Rigidbody* body = nullptr;
        const glm::quat facing = Turn(30, kY);
        ctx.Build([&](Scene& s) {
            AddBox(s, "Slope", {0, 0, 0}, {8, 0.5f, 8})->localRotation =
                Turn(35, kZ);  // steeper than friction holds
            body = AddBall(s, "Ball", {0, 1, 0})->GetComponent<Rigidbody>();
            body->freezeRotation = frozen;
            body->object().localRotation = facing;
        });
        ctx.Simulate(1.0);
        EXPECT_GT(glm::length(body->velocity()), 0.5f);  // it did move
        float turned = glm::angle(glm::inverse(facing) * body->object().rotation());
        EXPECT_EQ(turned < 1e-4f, frozen) << "turned by " << turned;
    }
}

TEST(Rigidbody, ContinuousCollisionKeepsASmallFastBallFromTunnelling) {
    struct Case {
        bool continuous;
        bool stopped;
    };
    // Without it the same shot passes through: the case shows the scene is a real test.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.continuous ? "continuous" : "discrete");
        support::GameTestContext ctx;
        ContactLog* ball = nullptr;
        ctx.Build([&](Scene& s) {
            AddBox(s, "Plate", {0, 0, 0}, {4, 0.1f, 4});
            SceneObject* b = AddBall(s, "Ball", {0, 5.8f, 0}, 0.25f);  // no step ends on the plate
            auto* body = b->GetComponent<Rigidbody>();
            body->continuousCollision = c.continuous;
            body->SetVelocity({0, -80, 0});
            ball = Listen(b);
        });
        ctx.Simulate(1.0);
        EXPECT_EQ(ball->object().position().y > 0.0f, c.stopped);
        EXPECT_EQ(ball->Count("contact:Plate") >= 1, c.stopped);
    }
}

}  // namespace
}  // namespace physics_test
