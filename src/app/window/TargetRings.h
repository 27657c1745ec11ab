#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string>

namespace app {

/// One scoring ring of a target as the window paints it.
struct TargetRing {
    int points;
    /// Its outer edge, in the target's half-width: where ScoreSystemTracker::Rate
    /// steps to the next ring's points.
    float outer;
    /// sRGB, as the shader writes it before light and tint.
    glm::vec3 colour;
};

/// The target's rings from the bullseye out, the last the white rim (a landing
/// past the 10 ring scores 1). Neighbours differ in lightness as well as hue, so
/// they stay apart for every colour-vision deficiency and with no colour vision
/// at all; dark seams and each ring's points as a label say the rest.
inline constexpr std::array<TargetRing, 5> kTargetRings{{
    {100, 0.1f, {0.98f, 0.98f, 0.96f}},
    {50, 0.3f, {0.84f, 0.14f, 0.18f}},
    {30, 0.62f, {0.30f, 0.60f, 1.00f}},
    {10, 0.93f, {1.00f, 0.78f, 0.16f}},
    {1, 0.942f, {1.00f, 1.00f, 1.00f}},
}};

/// The rings as GLSL constants for the decal shader: kRingColour[i] and the
/// edges kRingEdge[i] of the four painted rings inside the rim.
std::string TargetRingConstants();

}  // namespace app
