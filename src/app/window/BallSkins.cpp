/*
 * Paints the ball skins by working out a colour for each corner of a sphere grid. Build walks the
 * grid and asks Paint for each corner's colour, and Paint hands the direction to one skin function
 * by id. The skin functions work on the unit direction alone, measuring its angle to fixed points
 * or its distance from planes and bands. The point lists are built on first use and then shared by
 * later calls.
 */
#include "app/window/BallSkins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/window/Angles.h"

namespace app {

namespace {

// Fine enough that a seam a few degrees wide survives corner-only colouring.
constexpr int kColumns = 96;
constexpr int kRows = 64;

/// 0 inside a band of half-width `w` around 0, 1 outside, soft at the edge.
float Outside(float distance, float w) {
    // With w = 0.06 it rises from 0 at 0.042 to 1 at 0.078.
    return glm::smoothstep(w * 0.7f, w * 1.3f, std::abs(distance));
}

/// Evenly spread directions (a golden-angle spiral).
std::vector<glm::vec3> Spread(int count) {
    std::vector<glm::vec3> out;
    const float golden = kPi * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        // Equal steps in height give equal areas on a sphere, and the half step keeps points off
        // the poles: 22 points run from y = 0.955 to -0.955.
        float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        float a = golden * static_cast<float>(i);
        out.emplace_back(r * std::cos(a), y, r * std::sin(a));
    }
    return out;
}

/// The angle from `d` to the nearest of `points`.
float NearestAngle(glm::vec3 d, const std::vector<glm::vec3>& points) {
    // The largest dot product belongs to the smallest angle, so one acos is enough; an empty list
    // would give pi.
    float best = -1.0f;
    for (const glm::vec3& p : points) best = std::max(best, glm::dot(d, p));
    // Rounding can push the dot of two unit vectors just past 1, where acos has no result.
    return std::acos(std::clamp(best, -1.0f, 1.0f));
}

const std::vector<glm::vec3>& Dimples() {
    static const std::vector<glm::vec3> points = Spread(180);
    return points;
}

const std::vector<glm::vec3>& Stars() {
    static const std::vector<glm::vec3> points = Spread(22);
    return points;
}

/// The twelve corners of an icosahedron: the middles of a football's black patches.
const std::vector<glm::vec3>& Patches() {
    static const std::vector<glm::vec3> points = [] {
        const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
        std::vector<glm::vec3> out;
        // Two signs for each of two coordinates, times three axis orders, make the twelve corners.
        for (float a : {-1.0f, 1.0f}) {
            for (float b : {-g, g}) {
                out.push_back(glm::normalize(glm::vec3(0.0f, a, b)));
                out.push_back(glm::normalize(glm::vec3(a, b, 0.0f)));
                out.push_back(glm::normalize(glm::vec3(b, 0.0f, a)));
            }
        }
        return out;
    }();
    return points;
}

/// Points along a tennis ball's seam, the curve that splits it into two equal dog-bones.
const std::vector<glm::vec3>& TennisSeam() {
    static const std::vector<glm::vec3> points = [] {
        std::vector<glm::vec3> out;
        const float a = 0.75f, b = 0.25f;
        for (int i = 0; i < 400; ++i) {
            float t = 2.0f * kPi * static_cast<float>(i) / 400.0f;
            // With a + b = 1 this curve already lies on the unit sphere. Its 400 points are at
            // most about 0.03 rad apart, closer than the seam is wide, so the nearest point can
            // stand in for the curve.
            glm::vec3 p(a * std::cos(t) + b * std::cos(3.0f * t),
                        a * std::sin(t) - b * std::sin(3.0f * t),
                        2.0f * std::sqrt(a * b) * std::sin(2.0f * t));
            out.push_back(glm::normalize(p));
        }
        return out;
    }();
    return points;
}

/// Inside a five-pointed star of outer radius `size` centred on the pole `axis`.
bool InStar(glm::vec3 d, glm::vec3 axis, glm::vec3 across, float size) {
    // Without this the opposite pole would match too, as u and v ignore the side of the ball.
    if (glm::dot(d, axis) < 0.5f) return false;
    glm::vec3 up = glm::cross(axis, across);
    float u = glm::dot(d, across), v = glm::dot(d, up);
    float r = std::sqrt(u * u + v * v);
    float angle = std::atan2(v, u);
    // The star's edge runs between outer points and inner corners in straight-ish lines.
    float sector = std::fmod(angle + 2.0f * kPi, 2.0f * kPi / 5.0f) / (2.0f * kPi / 5.0f);
    float t = std::abs(sector - 0.5f) * 2.0f;  // 1 at a point, 0 between two
    // For size 0.55 the edge runs from 0.231 between points to 0.55 at a point.
    float edge = glm::mix(size * 0.42f, size, t * t);
    return r < edge;
}

glm::vec3 Golf(glm::vec3 d) {
    float dimple = 1.0f - glm::smoothstep(0.06f, 0.1f, NearestAngle(d, Dimples()));
    return glm::mix(glm::vec3(0.97f, 0.97f, 0.95f), glm::vec3(0.74f, 0.76f, 0.8f), dimple);
}

glm::vec3 Volley(glm::vec3 d) {
    // Six faces of three strips each; neighbouring faces run their strips crosswise.
    glm::vec3 a = glm::abs(d);
    // The largest component picks the cube face; dividing by it below spreads the other two over
    // -1..1.
    int axis = a.x > a.y ? (a.x > a.z ? 0 : 2) : (a.y > a.z ? 1 : 2);
    float major = d[axis];
    float u = d[(axis + 1) % 3] / std::abs(major);
    float v = d[(axis + 2) % 3] / std::abs(major);
    float across = (axis % 2 == 0) == (major > 0.0f) ? u : v;
    const std::array<glm::vec3, 3> colors = {
        glm::vec3(1.0f, 0.8f, 0.1f), glm::vec3(0.12f, 0.3f, 0.85f), glm::vec3(0.97f, 0.97f, 0.97f)};
    float s = (across + 1.0f) * 1.5f;
    // At across = 1, s is 3, so the clamp keeps that edge in the last strip. For across = 0.5, s
    // is 2.25: strip 2, 0.25 from the nearest seam.
    int strip = std::clamp(static_cast<int>(s), 0, 2);
    float seam = std::min(std::abs(s - 1.0f), std::abs(s - 2.0f));
    glm::vec3 color = colors[static_cast<size_t>((strip + axis) % 3)];
    return glm::mix(glm::vec3(0.25f), color, Outside(seam, 0.06f));
}

glm::vec3 Beach(glm::vec3 d) {
    if (std::abs(d.y) > 0.9f) return glm::vec3(0.98f);
    const std::array<glm::vec3, 6> colors = {
        glm::vec3(0.92f, 0.15f, 0.15f), glm::vec3(0.98f, 0.98f, 0.98f),
        glm::vec3(0.12f, 0.4f, 0.92f),  glm::vec3(1.0f, 0.84f, 0.1f),
        glm::vec3(0.15f, 0.7f, 0.3f),   glm::vec3(1.0f, 0.5f, 0.1f)};
    float longitude = std::atan2(d.z, d.x) + kPi;
    // atan2 can return pi itself, which makes the quotient 6; the remainder brings it back to
    // wedge 0.
    int wedge = static_cast<int>(longitude / (2.0f * kPi) * 6.0f) % 6;
    return colors[static_cast<size_t>(wedge)];
}

glm::vec3 Cricket(glm::vec3 d) {
    glm::vec3 leather(0.6f, 0.07f, 0.07f);
    // Two rows of stitches either side of the seam round the middle.
    float stitch = std::min(Outside(d.x - 0.07f, 0.03f), Outside(d.x + 0.07f, 0.03f));
    glm::vec3 color = glm::mix(glm::vec3(0.96f, 0.92f, 0.82f), leather, stitch);
    return glm::mix(glm::vec3(0.35f, 0.03f, 0.03f), color, Outside(d.x, 0.02f));
}

glm::vec3 Magic(glm::vec3 d) {
    glm::vec3 night =
        glm::mix(glm::vec3(0.12f, 0.03f, 0.3f), glm::vec3(0.45f, 0.12f, 0.7f), d.y * 0.5f + 0.5f);
    // A whole-number factor on the longitude lets the swirl meet itself where atan2 jumps from pi
    // to -pi.
    float swirl = std::sin(7.0f * d.y + 3.0f * std::atan2(d.z, d.x));
    night =
        glm::mix(night, glm::vec3(0.8f, 0.25f, 0.75f), 0.35f * glm::smoothstep(0.6f, 1.0f, swirl));
    float star = 1.0f - glm::smoothstep(0.09f, 0.14f, NearestAngle(d, Stars()));
    return glm::mix(night, glm::vec3(1.0f, 0.85f, 0.25f), star);
}

glm::vec3 Pixar(glm::vec3 d) {
    if (std::abs(d.y) < 0.2f) return glm::vec3(0.1f, 0.35f, 0.85f);
    const glm::vec3 axis = d.y > 0.0f ? glm::vec3(0, 1, 0) : glm::vec3(0, -1, 0);
    if (InStar(d, axis, glm::vec3(1, 0, 0), 0.55f)) return glm::vec3(0.9f, 0.12f, 0.12f);
    return glm::vec3(1.0f, 0.85f, 0.1f);
}

glm::vec3 Poke(glm::vec3 d) {
    // The button looks back at the camera, which sits behind the ball.
    float front = -d.z;
    // Order matters: the button and its ring come first, or the band at y = 0 would cut through
    // them.
    if (front > 0.94f) return glm::vec3(0.97f);
    if (front > 0.88f) return glm::vec3(0.08f);
    if (std::abs(d.y) < 0.07f) return glm::vec3(0.08f);
    return d.y > 0.0f ? glm::vec3(0.9f, 0.1f, 0.1f) : glm::vec3(0.97f);
}

glm::vec3 Smoke(glm::vec3 d) {
    float v = std::sin(6.0f * d.x + 3.0f * std::sin(5.0f * d.y) + 2.0f * std::sin(4.0f * d.z));
    v += 0.5f * std::sin(11.0f * d.y + 4.0f * d.z);
    // The sum stays within -1.5 to 1.5; 0.3 gives an even mix, and values past either limit stay a
    // flat grey.
    float t = glm::smoothstep(-0.6f, 1.2f, v);
    return glm::mix(glm::vec3(0.16f, 0.17f, 0.2f), glm::vec3(0.72f, 0.74f, 0.78f), t);
}

glm::vec3 Soccer(glm::vec3 d) {
    // Black up to 0.3 rad from a patch's middle, white from 0.36, with a soft edge between.
    float patch = 1.0f - glm::smoothstep(0.3f, 0.36f, NearestAngle(d, Patches()));
    return glm::mix(glm::vec3(0.97f), glm::vec3(0.06f), patch);
}

glm::vec3 Tennis(glm::vec3 d) {
    float seam = NearestAngle(d, TennisSeam());
    return glm::mix(glm::vec3(0.98f, 0.98f, 0.92f), glm::vec3(0.78f, 0.94f, 0.12f),
                    Outside(seam, 0.06f));
}

}  // namespace

glm::vec3 BallSkins::Paint(int id, glm::vec3 d) {
    switch (id) {
        case 1:
            return Volley(d);
        case 2:
            return Beach(d);
        case 3:
            return Cricket(d);
        case 4:
            return Magic(d);
        case 5:
            return Pixar(d);
        case 6:
            return Poke(d);
        case 7:
            return Smoke(d);
        case 8:
            return Soccer(d);
        case 9:
            return Tennis(d);
        default:
            return Golf(d);
    }
}

MeshData BallSkins::Build(int id) {
    MeshData mesh;
    for (int r = 0; r <= kRows; ++r) {
        float phi = kPi * static_cast<float>(r) / kRows;
        // The last column repeats the first at the full turn, and each pole is a whole row, so the
        // index grid needs no wrap: 65 rows of 97 corners.
        for (int c = 0; c <= kColumns; ++c) {
            float theta = 2.0f * kPi * static_cast<float>(c) / kColumns;
            glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                        std::sin(phi) * std::sin(theta));
            mesh.vertices.push_back({0.5f * n, n, glm::vec4(Paint(id, n), 1.0f)});
        }
    }
    const auto columns = static_cast<uint32_t>(kColumns + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(kRows); ++r) {
        for (uint32_t c = 0; c < static_cast<uint32_t>(kColumns); ++c) {
            // The first cell has a = 0 and b = 97, so its triangles are 0, 1, 98 and 0, 98, 97.
            uint32_t a = r * columns + c, b = a + columns;
            // Counter-clockwise seen from outside.
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
    // Outward winding, as every generated shape has.
    MeshFactory::OrientTriangles(mesh);
    return mesh;
}

}  // namespace app
