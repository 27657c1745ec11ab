#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace follow_camera_test {
namespace {

struct FollowCameraTest : ::testing::Test {
    support::GameTestContext ctx;
    platform::SceneObject *target = nullptr, *aim = nullptr, *frame = nullptr;
    platform::FollowCamera* follow = nullptr;
    platform::Camera* camera = nullptr;

    void Load(float positionDamping, float rotationDamping) {
        ctx.Build([&](platform::Scene& s) {
            target = s.CreateObject("Ball");
            target->localPosition = {0.0f, 6.0f, 0.0f};
            aim = s.CreateObject("Ahead");
            aim->localPosition = {0.0f, 2.0f, 20.0f};
            frame = s.CreateObject("Rig");
            platform::SceneObject* eye = s.CreateObject("Camera");
            camera = eye->AddComponent<platform::Camera>();
            follow = eye->AddComponent<platform::FollowCamera>();
            follow->follow = target;
            follow->lookAt = aim;
            follow->followOffset = {0.0f, 5.0f, -10.0f};
            follow->positionDamping = positionDamping;
            follow->rotationDamping = rotationDamping;
        });
        ctx.Frames(1);
    }
    glm::vec3 Eye() const { return camera->object().position(); }
    /// Where the look target shows on the screen, in pixels.
    glm::vec2 AimOnScreen() const { return glm::vec2(camera->WorldToScreenPoint(aim->position())); }
};

TEST_F(FollowCameraTest, StartsInPlaceWithTheLookTargetInTheMiddle) {
    Load(0.3f, 0.15f);
    EXPECT_NEAR(glm::length(Eye() - glm::vec3(0, 11, -10)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(AimOnScreen() - glm::vec2(540, 960)), 0.0f, 0.05f);
    // Upright: the camera's right is level.
    EXPECT_NEAR((camera->object().rotation() * glm::vec3(1, 0, 0)).y, 0.0f, 1e-5f);
}

TEST_F(FollowCameraTest, TrailsAMovingTargetAndCatchesUpWhenItStops) {
    Load(0.3f, 0.15f);
    target->localPosition = {2.0f, 6.0f, 12.0f};
    aim->localPosition = {2.0f, 2.0f, 32.0f};
    ctx.Frames(1);
    const glm::vec3 wanted(2.0f, 11.0f, 2.0f);
    const float firstGap = glm::length(Eye() - wanted);
    EXPECT_GT(firstGap, 5.0f);  // eased, not stuck to the target
    ctx.Simulate(0.3);
    // About two thirds of the way in one damping time.
    const float gap = glm::length(Eye() - wanted);
    EXPECT_NEAR(gap / glm::length(glm::vec3(0, 11, -10) - wanted), 0.37f, 0.03f);
    ctx.Simulate(3.0);
    EXPECT_NEAR(glm::length(Eye() - wanted), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(AimOnScreen() - glm::vec2(540, 960)), 0.0f, 0.5f);
}

TEST_F(FollowCameraTest, ZeroDampingSnapsAndAnOffsetFrameTurnsTheOffset) {
    Load(0.0f, 0.0f);
    follow->offsetFrame = frame;
    frame->localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    ctx.Frames(1);
    // (0, 5, -10) turned a quarter about y is (-10, 5, 0).
    EXPECT_NEAR(glm::length(Eye() - glm::vec3(-10, 11, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(AimOnScreen() - glm::vec2(540, 960)), 0.0f, 0.05f);
    // The look offset turns with the frame too: 5 ahead of the rig is +x here.
    follow->lookOffset = {0.0f, 0.0f, 5.0f};
    ctx.Frames(1);
    const glm::vec3 looked = aim->position() + glm::vec3(5, 0, 0);
    EXPECT_NEAR(glm::length(glm::vec2(camera->WorldToScreenPoint(looked)) - glm::vec2(540, 960)),
                0.0f, 0.05f);
}

TEST_F(FollowCameraTest, WithoutTargetsOrAHeadingItHoldsStill) {
    Load(0.0f, 0.0f);
    const glm::quat turn = camera->object().rotation();
    aim->localPosition = Eye() + glm::vec3(0, 50, 0);  // straight above: no heading
    ctx.Frames(1);
    EXPECT_EQ(camera->object().rotation(), turn);
    follow->follow = nullptr;
    follow->lookAt = nullptr;
    const glm::vec3 at = Eye();
    ctx.Frames(5);
    EXPECT_EQ(Eye(), at);
    EXPECT_EQ(camera->object().rotation(), turn);
    EXPECT_TRUE(ctx.Errors().empty());
}

TEST(FollowCamera, BlendIsTheSameShareOfTheGapPerSecondAtAnyFrameRate) {
    const float perSecond60 =
        1.0f - std::pow(1.0f - platform::FollowCamera::Blend(0.4f, 1.0f / 60.0f), 60.0f);
    const float perSecond30 =
        1.0f - std::pow(1.0f - platform::FollowCamera::Blend(0.4f, 1.0f / 30.0f), 30.0f);
    EXPECT_NEAR(perSecond60, perSecond30, 1e-5f);
    EXPECT_EQ(platform::FollowCamera::Blend(0.0f, 0.016f), 1.0f);
    EXPECT_EQ(platform::FollowCamera::Blend(0.5f, 0.0f), 0.0f);
}

}  // namespace
}  // namespace follow_camera_test
