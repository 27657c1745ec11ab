#pragma once
#include <glm/glm.hpp>
#include <optional>

namespace autoplay {

/// Works out the drag that sends the ball through a point, from the same
/// physics the game runs: the drag (dx, dy) launches the ball at
/// `launchPerPixel` x (dx, dy, dy), so it always leaves at 45 degrees up in the
/// forward plane; then gravity acts step by step (the position after n steps of
/// dt is v n dt - g dt^2 n (n + 1) / 2 below the straight line).
class ShotSolver {
public:
    /// World units per second of launch speed for each pixel of drag: the ball's
    /// speed x physics step / mass (1/50 in the shipped scene, as the preview assumes).
    float launchPerPixel = 1.0f / 50.0f;
    /// Downward acceleration, positive.
    float gravity = 9.81f;
    /// The physics step.
    float step = 0.02f;

    /// The drag in pixels that carries a ball at `from` through `to` on the way
    /// down; none when no 45-degree shot gets there (the point is not ahead, or it
    /// is as high above the ball as it is ahead of it).
    std::optional<glm::vec2> Drag(const glm::vec3& from, const glm::vec3& to) const;
    /// The launch velocity a drag gives.
    glm::vec3 Launch(glm::vec2 drag) const;
    /// Where that launch is after `seconds` (whole steps).
    glm::vec3 PositionAfter(const glm::vec3& from, glm::vec2 drag, float seconds) const;
    /// Where the path comes down through `height`, and when; none when it never
    /// gets that high.
    std::optional<glm::vec3> Descending(const glm::vec3& from, glm::vec2 drag, float height,
                                        float* seconds = nullptr) const;
};

}  // namespace autoplay
