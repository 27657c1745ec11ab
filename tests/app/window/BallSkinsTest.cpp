#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "app/window/BallSkins.h"

namespace ball_skins_test {
namespace {

/// Evenly spread directions over the whole ball.
std::vector<glm::vec3> Directions(int count) {
    std::vector<glm::vec3> out;
    const float golden = 3.14159265f * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        float r = std::sqrt(1.0f - y * y);
        out.emplace_back(r * std::cos(golden * i), y, r * std::sin(golden * i));
    }
    return out;
}

/// The share of the ball's surface in each of 4 x 4 x 4 colour boxes.
std::map<int, float> Histogram(int skin) {
    std::map<int, float> shares;
    const std::vector<glm::vec3> dirs = Directions(3000);
    for (const glm::vec3& d : dirs) {
        glm::vec3 c = glm::clamp(app::BallSkins::Paint(skin, d), 0.0f, 0.999f);
        int box = static_cast<int>(c.r * 4) * 16 + static_cast<int>(c.g * 4) * 4 +
                  static_cast<int>(c.b * 4);
        shares[box] += 1.0f / static_cast<float>(dirs.size());
    }
    return shares;
}

float Distance(const std::map<int, float>& a, const std::map<int, float>& b) {
    float sum = 0.0f;
    for (int box = 0; box < 64; ++box) {
        auto ia = a.find(box), ib = b.find(box);
        sum += std::abs((ia == a.end() ? 0.0f : ia->second) - (ib == b.end() ? 0.0f : ib->second));
    }
    return sum;  // 0 for the same colours, 2 for none in common
}

TEST(BallSkins, EveryTwoSkinsShowDifferentColours) {
    std::array<std::map<int, float>, app::BallSkins::kCount> histograms;
    for (int i = 0; i < app::BallSkins::kCount; ++i)
        histograms[static_cast<size_t>(i)] = Histogram(i);
    for (int i = 0; i < app::BallSkins::kCount; ++i)
        for (int j = i + 1; j < app::BallSkins::kCount; ++j)
            EXPECT_GT(
                Distance(histograms[static_cast<size_t>(i)], histograms[static_cast<size_t>(j)]),
                0.5f)
                << "skins " << i << " and " << j << " look alike";
}

TEST(BallSkins, EachSkinHasAPatternNotOneFlatColour) {
    // The beach ball's wedges, the football's patches, the cricket ball's thin
    // seam: every skin shows a second colour over a few hundredths of the ball.
    for (int i = 0; i < app::BallSkins::kCount; ++i) {
        float largest = 0.0f;
        for (const auto& [box, share] : Histogram(i)) largest = std::max(largest, share);
        EXPECT_LT(largest, 0.97f) << "skin " << i;
    }
}

TEST(BallSkins, ThePaintedSphereKeepsTheBallsSizeAndFacesOutward) {
    for (int id : {0, 5, 9, -1, 42}) {  // ids outside the skins get the first
        app::MeshData mesh = app::BallSkins::Build(id);
        ASSERT_FALSE(mesh.indices.empty());
        for (const app::MeshVertex& v : mesh.vertices) {
            ASSERT_NEAR(glm::length(v.position), 0.5f, 1e-4f);
            ASSERT_EQ(v.paint.a, 1.0f);  // the paint replaces the material's colour
        }
        int inward = 0;
        for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
            const glm::vec3 a = mesh.vertices[mesh.indices[k]].position;
            const glm::vec3 b = mesh.vertices[mesh.indices[k + 1]].position;
            const glm::vec3 c = mesh.vertices[mesh.indices[k + 2]].position;
            const glm::vec3 face = glm::cross(b - a, c - a);
            if (glm::length(face) > 1e-9f && glm::dot(face, a + b + c) < 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0) << id;
    }
}

}  // namespace
}  // namespace ball_skins_test
