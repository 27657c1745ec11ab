#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "game/camera/FollowBall.h"
#include "game/camera/FollowRotate.h"
#include "game/camera/LookAtNextPlatform.h"
#include "game/camera/ViewDrag.h"
#include "game/common/CameraEdge.h"
#include "game/course/CourseFixture.h"
#include "platform/render/Camera.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace camera_rig_test {
namespace {

glm::vec3 Forward(const glm::quat& q) {
    return q * glm::vec3(0, 0, 1);
}

/// The ball on the start platform, a story queue of three more platforms, and
/// the turn toward the next one; no gravity, so the ball stays put.
struct LookFixture {
    support::GameTestContext ctx;
    coursefixture::Course course;
    game::LookAtNextPlatform* look = nullptr;
    std::shared_ptr<game::PlatformList> level;

    explicit LookFixture(std::vector<glm::vec3> ahead) {
        ctx.Build([&](platform::Scene& s) {
            s.physics().SetGravity(glm::vec3(0.0f));
            coursefixture::Course::Tuning tuning;
            tuning.dynamicBall = true;
            tuning.look.animation = false;
            tuning.ballAt = {0.0f, 6.3f, 0.0f};
            course.Add(s, tuning);
            level = std::make_shared<game::PlatformList>(game::PlatformList{course.first});
            for (const glm::vec3& at : ahead) {
                auto* o = coursefixture::BuildPlatform(s, nullptr, "P", {false});
                o->localPosition = at;
                level->push_back(o->GetComponent<game::Platform>());
            }
            look = s.CreateObject("Rig")->AddComponent<game::LookAtNextPlatform>();
            look->ball = course.ball;
            look->_platformQueue = course.queue;
            look->eventQ = course.hub;
        });
        ctx.Frames(1);
    }
    glm::quat BallTurn() const { return course.ball->object().rotation(); }
    void StartGame() {
        course.queue->StartLevelGame(level);
        course.scores->StartLevelGame();
    }
};

TEST(LookAtNextPlatform, WithFewerThanTwoPlatformsQueuedNothingTurns) {
    LookFixture f({{10, 6, 12}});
    f.look->StartLook();  // the queue is not filled yet
    f.ctx.Frames(30);
    EXPECT_EQ(f.BallTurn(), glm::quat(1, 0, 0, 0));
    f.StartGame();
    f.course.Land((*f.level)[1].get());  // the queue now holds only where the ball stands
    f.ctx.Frames(30);
    EXPECT_EQ(f.BallTurn(), glm::quat(1, 0, 0, 0));
}

TEST(LookAtNextPlatform, EachLandingTurnsTheBallSmoothlyTowardTheNextPlatform) {
    LookFixture f({{0, 6, 12}, {-12, 10, 24}, {0, 6, 36}});
    f.StartGame();
    f.course.Land((*f.level)[1].get());
    // The target looks from the ball at element 1, tilted up toward it.
    const glm::vec3 d = glm::normalize(glm::vec3(-12, 10, 24) - f.course.ball->object().position());
    EXPECT_NEAR(glm::length(Forward(f.look->rotation) - d), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(f.look->rotation * glm::vec3(1, 0, 0) -
                            glm::normalize(glm::cross(glm::vec3(0, 1, 0), d))),
                0.0f, 1e-4f);
    // A share of the way each frame: not there after one frame, there within a second.
    f.ctx.Frames(1);
    const float afterOne = glm::dot(Forward(f.BallTurn()), d);
    EXPECT_LT(afterOne, 0.999f);
    f.ctx.Frames(2);
    EXPECT_GT(glm::dot(Forward(f.BallTurn()), d), afterOne);
    f.ctx.Simulate(1.0);
    EXPECT_TRUE(game::LookAtNextPlatform::SameRotation(f.BallTurn(), f.look->rotation));
}

TEST(LookAtNextPlatform, ALandingDuringATurnStartsANewOneFromWhereTheBallStands) {
    LookFixture f({{20, 6, 12}, {-20, 6, 24}, {0, 6, 36}});
    game::Platform* second = (*f.level)[2].get();  // the queue shortens the level's list
    f.StartGame();
    f.course.Land((*f.level)[1].get());
    f.ctx.Frames(3);
    const glm::quat midway = f.BallTurn();
    f.course.Land(second);
    EXPECT_NEAR(
        glm::length(Forward(f.look->rotation) -
                    glm::normalize(glm::vec3(0, 6, 36) - f.course.ball->object().position())),
        0.0f, 1e-4f);
    f.ctx.Simulate(1.5);
    EXPECT_TRUE(game::LookAtNextPlatform::SameRotation(f.BallTurn(), f.look->rotation));
    EXPECT_FALSE(game::LookAtNextPlatform::SameRotation(midway, f.look->rotation));
}

TEST(LookAtNextPlatform, TheTurnFactorIsTenTimesTheFrameTimeClamped) {
    struct Case {
        float dt, factor;
    };
    for (Case c : {Case{1.0f / 60.0f, 1.0f / 6.0f}, Case{0.05f, 0.5f}, Case{0.1f, 1.0f},
                   Case{0.5f, 1.0f}, Case{0.0f, 0.0f}})
        EXPECT_FLOAT_EQ(game::LookAtNextPlatform::TurnFactor(c.dt), c.factor) << c.dt;
}

TEST(CameraRig, FollowersTakeTheBallsHeadingAndGroundTrack) {
    support::GameTestContext ctx;
    platform::SceneObject *ball = nullptr, *rig = nullptr, *ahead = nullptr;
    ctx.Build([&](platform::Scene& s) {
        ball = s.CreateObject("Ball");
        ball->AddComponent<platform::SphereCollider>();
        auto* b = ball->AddComponent<game::Ball>();
        rig = s.CreateObject("Rig");
        rig->AddComponent<game::FollowRotate>()->_followObject = ball;
        ahead = s.CreateObject("Ahead");
        ahead->AddComponent<game::FollowBall>()->_ball = b;
    });
    ball->localPosition = {3.0f, 17.0f, 40.0f};
    ball->localRotation = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0)) *
                          glm::angleAxis(glm::radians(-20.0f), glm::vec3(1, 0, 0));
    ctx.Frames(1);
    // 44 ahead at height -2, whatever the ball's height; x is not offset.
    EXPECT_EQ(ahead->position(), glm::vec3(3.0f, -2.0f, 84.0f));
    // One frame: (own x, ball's y, own z, own w) normalised.
    const glm::quat f = ball->rotation();
    const glm::quat expected = glm::normalize(glm::quat(1.0f, 0.0f, f.y, 0.0f));
    EXPECT_NEAR(glm::dot(rig->rotation(), expected), 1.0f, 1e-6f);
    // Over frames a rig that starts level settles on a turn about y only.
    ctx.Frames(200);
    const glm::quat r = rig->rotation();
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.z, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, f.y, 1e-3f);
    EXPECT_TRUE(ctx.Errors().empty());
}

TEST(CameraEdge, GivesTheViewsSideAndLowerEdgeAtADepth) {
    EXPECT_FLOAT_EQ(game::CameraEdge::XPositionByZ(100.0f), 27.19f);
    EXPECT_FLOAT_EQ(game::CameraEdge::YPositionByZ(100.0f), -35.0f);
    EXPECT_FLOAT_EQ(game::CameraEdge::XPositionByZ(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(game::CameraEdge::YPositionByZ(-20.0f), 7.0f);
}

TEST(ViewDrag, MovesTheObjectAgainstTheDragAtAThirdOfItsWorldTravel) {
    support::GameTestContext ctx;
    platform::SceneObject* view = nullptr;
    platform::Camera* camera = nullptr;
    ctx.Build([&](platform::Scene& s) {
        platform::SceneObject* eye = s.CreateObject("Camera");
        // Looking straight down from 30 up: screen up is world +z, screen right world +x.
        eye->localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
        eye->localPosition = {0.0f, 30.0f, 0.0f};
        camera = eye->AddComponent<platform::Camera>();
        view = s.CreateObject("View");
        view->localPosition = {5.0f, 30.0f, 5.0f};
        view->AddComponent<game::ViewDrag>();
    });
    ctx.Down(540, 960);
    ctx.Frames(1);
    EXPECT_EQ(view->position(), glm::vec3(5.0f, 30.0f, 5.0f));  // no travel yet
    ctx.Move(740, 960);
    ctx.Frames(1);
    const glm::vec3 a = camera->ScreenToWorldPoint({740, 960, 30});
    const glm::vec3 b = camera->ScreenToWorldPoint({540, 960, 30});
    const glm::vec3 expected = glm::vec3(5.0f, 30.0f, 5.0f) - (a - b) / 3.0f;
    EXPECT_NEAR(glm::length(view->position() - expected), 0.0f, 1e-4f);
    EXPECT_LT(view->position().x, 5.0f);  // against the drag
    ctx.Up(740, 960);
    ctx.Frames(1);
    ctx.Move(100, 100);  // a pointer moving without a press moves nothing
    ctx.Frames(1);
    EXPECT_NEAR(glm::length(view->position() - expected), 0.0f, 1e-4f);
}

TEST(LookAtNextPlatform, TheTurnTakesTheShortWayRound) {
    // The next platform lies a quarter turn to the side. The ball's facing is
    // written with the sign that lies far from the target's: the same facing,
    // but a blend toward the target as written would swing three quarters round.
    LookFixture f({{0, 6, 12}, {24, 6.3f, 0.01f}, {0, 6, 36}});
    const glm::vec3 d = glm::normalize(glm::vec3(24, 6.3f, 0.01f) - glm::vec3(0, 6.3f, 12));
    f.StartGame();
    f.course.ball->object().SetPosition({0, 6.3f, 12});
    const glm::quat target = glm::quatLookAtLH(d, glm::vec3(0, 1, 0));
    glm::quat start(1, 0, 0, 0);
    if (glm::dot(start, target) > 0.0f) start = -start;
    f.course.ball->object().SetRotation(start);
    const float before = glm::dot(Forward(f.BallTurn()), d);
    f.course.Land((*f.level)[1].get());
    struct Step {
        int frames;
    };
    float last = before;
    for (Step s : {Step{1}, Step{2}, Step{5}}) {
        f.ctx.Frames(s.frames);
        const float now = glm::dot(Forward(f.BallTurn()), d);
        EXPECT_GT(now, last) << "each step turns toward the platform";
        last = now;
    }
    f.ctx.Simulate(1.0);
    EXPECT_GT(glm::dot(Forward(f.BallTurn()), d), 0.9999f);
}

TEST(LookAtNextPlatform, ShortestWayFlipsOnlyAFarSign) {
    const glm::quat a = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0));
    const glm::quat b = glm::angleAxis(glm::radians(100.0f), glm::vec3(0, 1, 0));
    struct Case {
        glm::quat from, target, expected;
    };
    for (Case c : {Case{a, b, b}, Case{a, -b, b}, Case{-a, b, -b}, Case{a, a, a}, Case{a, -a, a}}) {
        EXPECT_EQ(game::LookAtNextPlatform::ShortestWay(c.from, c.target), c.expected);
    }
}

}  // namespace
}  // namespace camera_rig_test
