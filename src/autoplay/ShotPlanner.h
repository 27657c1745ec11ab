#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "autoplay/ShotSolver.h"
#include "autoplay/TargetWatch.h"

namespace platform {
class Engine;
}

namespace game {
class Ball;
class Platform;
}  // namespace game

namespace autoplay {

/// Plans one shot at the next platform: where the ball should come down, the
/// drag that gets it there, and whether now is a good moment for it.
class ShotPlanner {
public:
    /// How far from the middle of the platform, as a share of its radius, the
    /// ball may come to rest.
    static constexpr float kSafeLanding = 0.6f;
    /// Physics steps between the first touch and the stop.
    static constexpr float kContactSteps = 2.0f;
    /// From the release to the launch: the stick's swing and the finger's frames.
    static constexpr float kReleaseToLaunch = 0.4f + 5.0f / 60.0f;
    /// The landing platform should still be rising this long after the landing.
    static constexpr float kSettleAfterLanding = 0.3f;

    /// The solver for the ball and the physics of `engine`'s scene.
    static ShotSolver SolverFor(platform::Engine& engine, const game::Ball& ball);

    /// The drag in pixels for a shot now from the ball onto `target`, whose
    /// motion `watch` has followed; none while the moment is wrong. `aimError`
    /// moves the landing point (world units, x and z).
    static std::optional<glm::vec2> Plan(platform::Engine& engine, const game::Ball& ball,
                                         const game::Platform& target, const TargetWatch& watch,
                                         glm::vec2 aimError);

    /// Where the ball should come down on `target` (`rise` higher than it is
    /// now): into the zone as near its middle as a safe landing allows. The ball
    /// stops dead where it first touches, which is farther on than where it
    /// entered the zone; that stop is kept within kSafeLanding of the radius.
    static std::optional<glm::vec3> LandingPoint(const ShotSolver& solver, const glm::vec3& from,
                                                 const game::Platform& target, float rise,
                                                 float ballRadius);
};

}  // namespace autoplay
