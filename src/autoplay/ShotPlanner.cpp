#include "autoplay/ShotPlanner.h"

#include <algorithm>

#include "game/common/DragSensitivity.h"
#include "game/course/Platform.h"
#include "game/scoring/ScoreSystemTracker.h"
#include "game/shot/Ball.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Collider.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace autoplay {

ShotSolver ShotPlanner::SolverFor(platform::Engine& engine, const game::Ball& ball) {
    ShotSolver solver;
    solver.step = engine.time().fixedDeltaTime;
    solver.gravity = -engine.scene().physics().gravity().y;
    const auto* body = ball.object().GetComponent<platform::Rigidbody>();
    // The bot drags as a player does: through the player's drag sensitivity.
    solver.launchPerPixel = ball.speed * solver.step / (body ? body->mass : 1.0f) *
                            game::DragSensitivity::Factor(engine.store());
    return solver;
}

std::optional<glm::vec2> ShotPlanner::Plan(platform::Engine& engine, const game::Ball& ball,
                                           const game::Platform& target, const TargetWatch& watch,
                                           glm::vec2 aimError) {
    const double now = engine.time().time;
    if (!watch.Readable(now)) return std::nullopt;
    const ShotSolver solver = SolverFor(engine, ball);
    const auto* sphere = ball.object().GetComponent<platform::SphereCollider>();
    const float radius = sphere ? sphere->worldHalfExtents().x : 0.0f;
    const glm::vec3 from = ball.object().position();
    // The flight time depends a little on where the bob takes the target: two rounds.
    std::optional<glm::vec3> aim;
    float arrival = kReleaseToLaunch;
    for (int round = 0; round < 2; ++round) {
        aim = LandingPoint(solver, from, target, watch.Rise(now, arrival), radius);
        std::optional<glm::vec2> drag = aim ? solver.Drag(from, *aim) : std::nullopt;
        if (!drag) return std::nullopt;
        arrival = kReleaseToLaunch + (aim->z - from.z) / solver.Launch(*drag).z;
    }
    // A ball that lands on a platform on its way down loses it for a moment and
    // touches again: a second landing, which the landing hub pairs with the next
    // score. Land while it rises.
    if (watch.FallingAt(now, arrival) || watch.FallingAt(now, arrival + kSettleAfterLanding))
        return std::nullopt;
    return solver.Drag(from, *aim + glm::vec3(aimError.x, 0.0f, aimError.y));
}

std::optional<glm::vec3> ShotPlanner::LandingPoint(const ShotSolver& solver, const glm::vec3& from,
                                                   const game::Platform& target, float rise,
                                                   float ballRadius) {
    const game::ScoreSystemTracker* zone = target.ScoreSystemTracker.get();
    const platform::BoxCollider* box =
        zone ? zone->object().GetComponent<platform::BoxCollider>() : nullptr;
    const platform::Collider* top = target.object().GetComponent<platform::Collider>();
    if (!box || !top) return std::nullopt;
    const platform::Bounds zoneBounds = box->bounds();
    const platform::Bounds topBounds = top->bounds();
    const glm::vec3 centre(zoneBounds.center.x, topBounds.max().y + rise + ballRadius,
                           zoneBounds.center.z);
    const float entryHeight = zoneBounds.max().y + rise + ballRadius;
    const float platformRadius = 0.5f * topBounds.size.x;
    glm::vec2 way(centre.x - from.x, centre.z - from.z);
    if (glm::length(way) < 1e-3f) return std::nullopt;
    way = glm::normalize(way);
    // Land `past` beyond the middle so that the zone is entered at its middle,
    // or as near it as a safe stop allows; the path barely changes with `past`.
    float past = 0.0f;
    glm::vec3 landing = centre;
    for (int round = 0; round < 4; ++round) {
        landing = centre + glm::vec3(way.x, 0.0f, way.y) * past;
        std::optional<glm::vec2> drag = solver.Drag(from, landing);
        if (!drag) return std::nullopt;
        std::optional<glm::vec3> entry = solver.Descending(from, *drag, entryHeight);
        if (!entry) return landing;
        const float descent = glm::length(glm::vec2(landing.x - entry->x, landing.z - entry->z));
        // The ball stops a step or two after it first touches: keep that short of the edge too.
        const glm::vec3 v = solver.Launch(*drag);
        const float late = kContactSteps * solver.step * glm::length(glm::vec2(v.x, v.z));
        past = std::clamp(std::min(descent, kSafeLanding * platformRadius - late), 0.0f, descent);
    }
    return landing;
}

}  // namespace autoplay
