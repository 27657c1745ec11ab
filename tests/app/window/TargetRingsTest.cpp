#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "app/window/Shaders.h"
#include "app/window/TargetRings.h"
#include "game/scoring/ScoreSystemTracker.h"

namespace target_rings_test {
namespace {

using app::kTargetRings;

/// A way of seeing colour: a matrix on linear RGB (rows: the output's r, g, b).
struct Vision {
    const char* name;
    glm::mat3 matrix;  // column-major: glm::mat3(column0, column1, column2)
};

glm::mat3 Rows(glm::vec3 r, glm::vec3 g, glm::vec3 b) {
    return glm::transpose(glm::mat3(r, g, b));
}

/// The dichromacies at severity 1.0 (Machado, Oliveira and Fernandes 2009), and
/// no colour vision at all (lightness alone, what a grey picture keeps).
const Vision kVisions[] = {
    {"protanopia", Rows({0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f},
                        {-0.003882f, -0.048116f, 1.051998f})},
    {"deuteranopia", Rows({0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f},
                          {-0.011820f, 0.042940f, 0.968881f})},
    {"tritanopia", Rows({1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f},
                        {0.004733f, 0.691367f, 0.303900f})},
    {"no colour vision",
     Rows({0.2126729f, 0.7151522f, 0.0721750f}, {0.2126729f, 0.7151522f, 0.0721750f},
          {0.2126729f, 0.7151522f, 0.0721750f})},
};

float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

/// CIELAB (D65 white) of a linear RGB colour.
glm::vec3 Lab(glm::vec3 rgb) {
    const glm::mat3 toXyz =
        Rows({0.4124564f, 0.3575761f, 0.1804375f}, {0.2126729f, 0.7151522f, 0.0721750f},
             {0.0193339f, 0.1191920f, 0.9503041f});
    const glm::vec3 xyz = toXyz * rgb / glm::vec3(0.95047f, 1.0f, 1.08883f);
    auto f = [](float t) {
        return t > 216.0f / 24389.0f ? std::cbrt(t) : (24389.0f / 27.0f * t + 16.0f) / 116.0f;
    };
    const glm::vec3 v(f(xyz.x), f(xyz.y), f(xyz.z));
    return {116.0f * v.y - 16.0f, 500.0f * (v.x - v.y), 200.0f * (v.y - v.z)};
}

/// The ring's colour as `vision` sees it, in CIELAB: the simulation works on
/// light, so the sRGB value is made linear first, then clamped to the screen.
glm::vec3 Seen(const Vision& vision, glm::vec3 srgb) {
    const glm::vec3 linear(Linear(srgb.r), Linear(srgb.g), Linear(srgb.b));
    return Lab(glm::clamp(vision.matrix * linear, 0.0f, 1.0f));
}

// CIELAB distance rather than a luminance contrast ratio: the rings are broad
// areas to tell apart, not text to read, and a dichromat still sees the hue
// axis that is left (blue against yellow), which a ratio of luminances ignores.
// The floor is about seven just-noticeable differences (2.3 each): apart at a
// glance on a small, moving target. With no colour vision it is lightness alone.
constexpr float kFloor = 15.0f;

TEST(TargetRings, NeighbouringRingsStayApartForEveryColourVision) {
    for (const Vision& vision : kVisions) {
        for (size_t i = 0; i + 1 < kTargetRings.size(); ++i) {
            const app::TargetRing& inner = kTargetRings[i];
            const app::TargetRing& outer = kTargetRings[i + 1];
            const float distance =
                glm::distance(Seen(vision, inner.colour), Seen(vision, outer.colour));
            EXPECT_GE(distance, kFloor) << vision.name << ": the " << inner.points << " and the "
                                        << outer.points << " rings";
        }
    }
}

TEST(TargetRings, TheSimulationsKeepWhiteAndTellRedFromGreenOnlyWithColourVision) {
    // The matrices' rows sum to one, so white stays white; and a brick red against
    // an olive green of about its lightness, the pair a red-green deficiency loses,
    // falls under the floor for those two only.
    const glm::vec3 red(0.75f, 0.35f, 0.25f), green(0.5f, 0.5f, 0.25f);
    struct Case {
        const char* vision;
        bool apart;
    };
    const Case cases[] = {{"protanopia", false}, {"deuteranopia", false}, {"tritanopia", true}};
    for (const Case& c : cases) {
        const Vision* vision =
            std::find_if(std::begin(kVisions), std::end(kVisions),
                         [&](const Vision& v) { return c.vision == std::string(v.name); });
        ASSERT_NE(vision, std::end(kVisions));
        EXPECT_NEAR(glm::distance(Seen(*vision, glm::vec3(1.0f)), Lab(glm::vec3(1.0f))), 0.0f, 0.1f)
            << c.vision;
        EXPECT_EQ(glm::distance(Seen(*vision, red), Seen(*vision, green)) >= kFloor, c.apart)
            << c.vision;
    }
}

TEST(TargetRings, EachRingEndsWhereTheLandingsPointsChange) {
    for (size_t i = 0; i + 1 < kTargetRings.size(); ++i) {
        const app::TargetRing& ring = kTargetRings[i];
        SCOPED_TRACE(ring.points);
        EXPECT_EQ(game::ScoreSystemTracker::Rate(ring.outer - 0.005f), ring.points);
        EXPECT_EQ(game::ScoreSystemTracker::Rate(ring.outer + 0.005f), kTargetRings[i + 1].points);
    }
    EXPECT_EQ(game::ScoreSystemTracker::Rate(0.0f), kTargetRings.front().points);
    EXPECT_EQ(game::ScoreSystemTracker::Rate(1.2f), kTargetRings.back().points);
}

TEST(TargetRings, TheShaderPaintsTheTablesColours) {
    const std::string shader = app::Shaders::DecalFragment();
    EXPECT_NE(shader.find("const vec3 kRingColour[5] = vec3[](vec3(0.9800, 0.9800, 0.9600), "
                          "vec3(0.8400, 0.1400, 0.1800)"),
              std::string::npos)
        << shader.substr(0, 300);
    EXPECT_NE(shader.find("kRingEdge[3]"), std::string::npos)
        << "the rim sits on the 10 ring's edge";
}

}  // namespace
}  // namespace target_rings_test
