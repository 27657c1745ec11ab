#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace camera_test {
namespace {

using platform::Camera;
using platform::SceneObject;

/// A scene with one camera on "Rig/Camera" (the rig is where the pose is set).
struct CameraFixture {
    support::GameTestContext ctx;
    SceneObject* rig = nullptr;
    Camera* camera = nullptr;

    CameraFixture() {
        ctx.Build([&](platform::Scene& s) {
            rig = s.CreateObject("Rig");
            camera = s.CreateObject("Camera", rig)->AddComponent<Camera>();
        });
    }
    void Pose(glm::vec3 position, glm::vec3 eulerDegrees, glm::ivec2 screen) {
        rig->localPosition = position;
        rig->localRotation = glm::quat(glm::radians(eulerDegrees));
        ctx.engine().input().SetScreenSize(screen);
    }
};

struct Pose {
    const char* name;
    glm::vec3 position;
    glm::vec3 eulerDegrees;
    glm::ivec2 screen;
};
const Pose kPoses[] = {
    {"at the origin, portrait", {0, 0, 0}, {0, 0, 0}, {1080, 1920}},
    {"behind the ball, looking down", {2, 12, -20}, {25, 0, 0}, {1080, 1920}},
    {"turned and rolled, landscape", {-5, 3, 40}, {10, -35, 5}, {1920, 1080}},
    {"a 19.5:9 phone, looking down", {1, 8, -15}, {20, 5, 0}, {1080, 2340}},
};

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(CameraProjection, ScreenAndWorldPointsAreInverses) {
    CameraFixture f;
    const glm::vec3 screenPoints[] = {
        {540, 960, 10}, {0, 0, 1}, {1080, 1920, 55}, {100, 1700, 6.5f}};
    for (const auto& pose : kPoses) {
        f.Pose(pose.position, pose.eulerDegrees, pose.screen);
        for (glm::vec3 screen : screenPoints) {
            glm::vec3 world = f.camera->ScreenToWorldPoint(screen);
            ExpectNear(f.camera->WorldToScreenPoint(world), screen, 2e-3f, pose.name);
        }
        glm::vec3 world{3.0f, -1.0f, 70.0f};
        ExpectNear(f.camera->ScreenToWorldPoint(f.camera->WorldToScreenPoint(world)), world, 2e-3f,
                   pose.name);
    }
}

TEST(CameraProjection, ScreenCentreLiesOnTheForwardAxis) {
    CameraFixture f;
    for (const auto& pose : kPoses) {
        f.Pose(pose.position, pose.eulerDegrees, pose.screen);
        glm::vec3 forward = f.rig->rotation() * glm::vec3(0, 0, 1);
        glm::vec3 centre(glm::vec2(pose.screen) * 0.5f, 25.0f);
        ExpectNear(f.camera->ScreenToWorldPoint(centre), pose.position + forward * 25.0f, 1e-3f,
                   pose.name);
    }
}

TEST(CameraProjection, CourseAxesShowRightAndUp) {
    // The slingshot sends the ball to +x for a drag to the left: +x must show on the right.
    CameraFixture f;
    f.Pose({0, 0, 0}, {0, 0, 0}, {1080, 1920});
    glm::vec3 right = f.camera->WorldToScreenPoint({1, 0, 10});
    glm::vec3 up = f.camera->WorldToScreenPoint({0, 1, 10});
    EXPECT_GT(right.x, 540.0f);
    EXPECT_NEAR(right.y, 960.0f, 1e-3f);
    EXPECT_GT(up.y, 960.0f);
    EXPECT_FLOAT_EQ(right.z, 10.0f);
    EXPECT_LT(f.camera->WorldToScreenPoint({0, 0, -10}).z, 0.0f);  // behind

    // The top edge of the screen is half the vertical field of view up.
    glm::vec3 top = f.camera->ScreenToWorldPoint({540, 1920, 10});
    EXPECT_NEAR(top.y, 10.0f * std::tan(glm::radians(30.0f)), 1e-4f);
}

TEST(CameraProjection, MatricesAgreeWithTheScreenMapping) {
    CameraFixture f;
    for (const auto& pose : kPoses) {
        f.Pose(pose.position, pose.eulerDegrees, pose.screen);
        glm::vec2 size(pose.screen);
        glm::vec3 world = f.camera->ScreenToWorldPoint({0.3f * size.x, 0.8f * size.y, 40.0f});
        glm::vec4 clip = f.camera->ProjectionMatrix(size.x / size.y) * f.camera->ViewMatrix() *
                         glm::vec4(world, 1);
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        EXPECT_NEAR(ndc.x, 0.3f * 2 - 1, 1e-4f) << pose.name;
        EXPECT_NEAR(ndc.y, 0.8f * 2 - 1, 1e-4f) << pose.name;
        EXPECT_NEAR(clip.w, 40.0f, 1e-3f) << pose.name;  // the distance ahead
        float depth = clip.z / clip.w;
        EXPECT_GT(depth, -1.0f);
        EXPECT_LT(depth, 1.0f);
    }
}

TEST(CameraProjection, ATallerScreenKeepsTheWidthOfViewAWiderOneItsHeight) {
    CameraFixture f;
    const float halfHeight = std::tan(glm::radians(30.0f));  // the reference's, at a distance of 1
    const float halfWidth = halfHeight * 1080.0f / 1920.0f;
    struct Case {
        const char* name;
        glm::ivec2 screen;
        glm::vec2 half;  // half the view's width and height at a distance of 1
    };
    const Case cases[] = {
        {"9:16", {1080, 1920}, {halfWidth, halfHeight}},
        {"19.5:9 sees more above and below", {1080, 2340}, {halfWidth, halfWidth * 2340 / 1080}},
        {"20:9 at half size", {540, 1200}, {halfWidth, halfWidth * 1200 / 540}},
        {"a tablet sees more at the sides", {1440, 1920}, {halfHeight * 1440 / 1920, halfHeight}},
    };
    for (const auto& c : cases) {
        f.Pose({0, 0, 0}, {0, 0, 0}, c.screen);
        glm::vec3 corner = f.camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 10.0f});
        EXPECT_NEAR(corner.x, 10.0f * c.half.x, 1e-4f) << c.name;
        EXPECT_NEAR(corner.y, 10.0f * c.half.y, 1e-4f) << c.name;
        float aspect = static_cast<float>(c.screen.x) / static_cast<float>(c.screen.y);
        EXPECT_NEAR(std::tan(glm::radians(f.camera->VerticalFieldOfView(aspect)) * 0.5f), c.half.y,
                    1e-5f)
            << c.name;
    }
    // Without a reference shape the field of view holds on any screen.
    f.camera->referenceAspect = 0.0f;
    EXPECT_FLOAT_EQ(f.camera->VerticalFieldOfView(1080.0f / 2340.0f), 60.0f);
}

TEST(CameraMain, IsTheFirstActiveEnabledCamera) {
    support::GameTestContext ctx;
    Camera* cameras[3] = {};
    ctx.Build([&](platform::Scene& s) {
        for (int i = 0; i < 3; ++i)
            cameras[i] = s.CreateObject("Camera" + std::to_string(i))->AddComponent<Camera>();
    });
    EXPECT_EQ(Camera::Main(ctx.scene()), cameras[0]);
    cameras[0]->object().SetActive(false);
    cameras[1]->SetEnabled(false);
    EXPECT_EQ(Camera::Main(ctx.scene()), cameras[2]);
    cameras[2]->object().SetActive(false);
    EXPECT_EQ(Camera::Main(ctx.scene()), nullptr);
}

}  // namespace
}  // namespace camera_test
