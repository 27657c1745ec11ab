#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "e2e/E2eGame.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

using e2e::Game;
using e2e::SaveDir;
using game::GameState;

namespace {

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

}  // namespace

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
