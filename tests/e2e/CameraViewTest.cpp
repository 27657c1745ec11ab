#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e/E2eGame.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace camera_view_test {
namespace {

using e2e::Game;
using e2e::SaveDir;
using game::GameState;

/// Where a world point shows on the screen of `camera`, and whether it does.
bool InView(const platform::Camera& camera, glm::vec2 screen, const glm::vec3& world) {
    const glm::vec3 p = camera.WorldToScreenPoint(world);
    return p.z > 0.0f && p.x >= 0.0f && p.x <= screen.x && p.y >= 0.0f && p.y <= screen.y;
}

std::string OnScreen(const platform::Camera& camera, const glm::vec3& world) {
    const glm::vec3 p = camera.WorldToScreenPoint(world);
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f, depth %.1f)", p.x, p.y, p.z);
    return text;
}

TEST(CameraView, TheBallAlwaysAndTheNextPlatformAndThePreviewWhileAimingAreInView) {
    struct Case {
        app::StartMode mode;
        double seconds;  // of play watched
    };
    for (Case c : {Case{app::StartMode::Story, 120.0}, Case{app::StartMode::Endless, 90.0}}) {
        SaveDir dir("camera");
        Game game(dir, {1.0f, c.mode, 21});
        ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Play; }, 5.0));
        const platform::Camera* camera = platform::Camera::Main(game.scene());
        ASSERT_NE(camera, nullptr);
        const auto* preview = game.Find<platform::LineRenderer>();
        const glm::vec2 screen(game.engine().input().screenSize());
        const double until = game.engine().time().time + c.seconds;
        int aimed = 0;
        std::string fault;
        while (game.state() == GameState::Play && game.engine().time().time < until &&
               fault.empty()) {
            game.Frame();
            const glm::vec3 ball = game.ball().object().position();
            if (!InView(*camera, screen, ball)) fault = "the ball at " + OnScreen(*camera, ball);
            // While the player aims. A touch's first frame has no drag yet (its
            // preview is a drop straight down), so the aimed preview is what counts.
            const std::vector<glm::vec3> points = preview->DrawnPoints();
            const glm::vec3 reach =
                points.empty() ? glm::vec3(0.0f) : points.back() - points.front();
            if (glm::length(glm::vec2(reach.x, reach.z)) < 1.0f) continue;
            ++aimed;
            for (const glm::vec3& p : points)
                if (!InView(*camera, screen, p)) fault = "the preview at " + OnScreen(*camera, p);
            const game::PlatformList* queue = game.queue().Platforms();
            const glm::vec3 next = (*queue)[1]->object().position();
            if (!InView(*camera, screen, next))
                fault = "the next platform at " + OnScreen(*camera, next);
            // By the time the player aims after a landing, the ball has turned toward
            // the next platform (the first shot of a game keeps the start's facing).
            if (game.queue().LastLandedPlatform() != (*queue)[0].get()) continue;
            const glm::vec3 facing = game.ball().object().rotation() * glm::vec3(0, 0, 1);
            const glm::vec3 way = next - ball;
            const float cosine = glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)),
                                          glm::normalize(glm::vec2(way.x, way.z)));
            if (cosine < std::cos(glm::radians(5.0f)))
                fault = "the ball facing away from the next platform";
        }
        EXPECT_EQ(fault, "") << "out of view at " << game.engine().time().time << " s";
        EXPECT_GT(aimed, 20);
    }
}

/// Whether the segment from `from` to `to` passes through the box [lo, hi] of
/// a shape's own space under `model`.
bool Crosses(const glm::vec3& from, const glm::vec3& to, const glm::mat4& model, glm::vec3 lo,
             glm::vec3 hi) {
    const glm::mat4 toLocal = glm::inverse(model);
    const glm::vec3 a(toLocal * glm::vec4(from, 1.0f));
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(to, 1.0f)) - a;
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-9f) {
            if (a[axis] < lo[axis] || a[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - a[axis]) / d[axis], t1 = (hi[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

/// The part of the unit cube a scenery shape fills (a cloud is flat and thin).
void ShapeBox(const std::string& mesh, glm::vec3& lo, glm::vec3& hi) {
    lo = glm::vec3(-0.5f);
    hi = glm::vec3(0.5f);
    if (mesh == "cloud") lo = {-0.5f, -0.2f, -0.26f}, hi = {0.5f, 0.25f, 0.26f};
}

TEST(CameraView, NoScenerySitsBetweenTheCameraAndTheBallOrTheNextPlatform) {
    // Each piece of scenery by the box its drawn shape fills under its world
    // transform: it may never cut the camera's line to the ball or to the next
    // platform's top.
    struct Case {
        app::StartMode mode;
        double seconds;
    };
    for (Case c : {Case{app::StartMode::Story, 90.0}, Case{app::StartMode::Endless, 150.0}}) {
        SaveDir dir("scenery-view");
        Game game(dir, {1.0f, c.mode, 33});
        ASSERT_TRUE(game.RunUntil([&] { return game.state() == GameState::Play; }, 5.0));
        const platform::Camera* camera = platform::Camera::Main(game.scene());
        ASSERT_NE(camera, nullptr);
        platform::SceneObject* scenery = game.scene().Find("/Scenery");
        ASSERT_NE(scenery, nullptr);
        std::vector<platform::MeshRenderer*> shapes;
        const double until = game.engine().time().time + c.seconds;
        std::string fault;
        int jumps = 0;
        float lastCloudZ = 0.0f;
        while (game.state() == GameState::Play && game.engine().time().time < until &&
               fault.empty()) {
            game.Frame();
            shapes.clear();
            scenery->GetComponentsInChildren(shapes);
            const glm::vec3 eye = camera->object().position();
            const glm::vec3 ball = game.ball().object().position();
            const game::PlatformList* queue = game.queue().Platforms();
            if (!queue || queue->size() < 2) continue;
            const glm::vec3 next = (*queue)[1]->object().position();
            for (const platform::MeshRenderer* shape : shapes) {
                const glm::mat4 m = shape->object().LocalToWorld();
                if (std::abs(glm::determinant(glm::mat3(m))) < 1e-9f) continue;  // shrunk away
                glm::vec3 lo, hi;
                ShapeBox(shape->mesh, lo, hi);
                if (Crosses(eye, ball, m, lo, hi) || Crosses(eye, next, m, lo, hi))
                    fault = shape->object().Path() + " in the way";
            }
            const float cloudZ = game.scene().Find("/Scenery/Cloud1")->position().z;
            if (cloudZ > lastCloudZ + 100.0f) ++jumps;
            lastCloudZ = cloudZ;
        }
        EXPECT_EQ(fault, "") << "at " << game.engine().time().time << " s";
        EXPECT_GE(shapes.size(), 10u) << "the scenery is there";
        if (c.mode == app::StartMode::Endless) {
            EXPECT_GE(jumps, 1) << "and keeps up with the ball";
        }
    }
}

}  // namespace
}  // namespace camera_view_test
