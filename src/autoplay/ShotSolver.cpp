#include "autoplay/ShotSolver.h"

#include <cmath>

namespace autoplay {

std::optional<glm::vec2> ShotSolver::Drag(const glm::vec3& from, const glm::vec3& to) const {
    const float ahead = to.z - from.z;
    const float rise = to.y - from.y;
    if (ahead <= 0.0f || ahead <= rise || launchPerPixel <= 0.0f || gravity <= 0.0f)
        return std::nullopt;
    // Forward and upward speeds are both u; the flight takes t = ahead / u and
    // falls g (t^2 + t dt) / 2 below the line: (ahead - rise) u^2 - (g ahead dt / 2) u - g ahead^2
    // / 2 = 0.
    const double a = ahead - rise;
    const double b = -0.5 * gravity * ahead * step;
    const double c = -0.5 * gravity * ahead * ahead;
    const double u = (-b + std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a);
    const double sideways = (to.x - from.x) * u / ahead;
    return glm::vec2(static_cast<float>(sideways / launchPerPixel),
                     static_cast<float>(u / launchPerPixel));
}

glm::vec3 ShotSolver::Launch(glm::vec2 drag) const {
    return launchPerPixel * glm::vec3(drag.x, drag.y, drag.y);
}

glm::vec3 ShotSolver::PositionAfter(const glm::vec3& from, glm::vec2 drag, float seconds) const {
    const float n = std::round(seconds / step);
    const float t = n * step;
    const glm::vec3 v = Launch(drag);
    return from + v * t - glm::vec3(0.0f, 0.5f * gravity * step * step * n * (n + 1.0f), 0.0f);
}

std::optional<glm::vec3> ShotSolver::Descending(const glm::vec3& from, glm::vec2 drag, float height,
                                                float* seconds) const {
    // from.y + u t - g (t^2 + t dt) / 2 = height, the later root.
    const glm::vec3 v = Launch(drag);
    const double climb = v.y - 0.5 * gravity * step;
    const double disc = climb * climb - 2.0 * gravity * (height - from.y);
    if (disc < 0.0 || gravity <= 0.0f) return std::nullopt;
    const float t = static_cast<float>((climb + std::sqrt(disc)) / gravity);
    if (seconds) *seconds = t;
    return glm::vec3(from.x + v.x * t, height, from.z + v.z * t);
}

}  // namespace autoplay
