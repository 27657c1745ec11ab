#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "app/window/TurningText.h"

namespace turning_text_test {
namespace {

/// Where a world point shows across the screen of a camera at `camera` that
/// looks along +z: +x is to the right (the game's left-handed view).
float ScreenX(const glm::vec3& point, const glm::vec3& camera) {
    const glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), glm::vec3(0, 0, 1));
    return glm::dot(point - camera, right);
}

TEST(TurningText, ReadsLeftToRightFromEitherSide) {
    // Two letters, laid out as the text layout does: centred on x = 0.
    const app::GlyphQuad first{{-1.0f, 0.0f}, {-0.5f, 1.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}};
    const app::GlyphQuad last{{0.5f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}};
    const glm::vec3 camera(0.0f, 0.5f, -10.0f);
    for (float degrees :
         {0.0f, 30.0f, 89.0f, 91.0f, 150.0f, 180.0f, 210.0f, 269.0f, 271.0f, 330.0f}) {
        SCOPED_TRACE(degrees);
        const glm::mat4 model = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 3)),
                                            glm::radians(degrees), glm::vec3(0, 1, 0));
        const app::TurningText text(model, camera);
        EXPECT_EQ(text.seenFromBehind(), degrees > 90.0f && degrees < 270.0f);
        for (float z : {0.0f, 0.22f}) {
            glm::vec3 a[4], b[4];
            text.Corners(first, z, a);
            text.Corners(last, z, b);
            // The first letter on the left, and each letter's left edge (its
            // texture's left) on the left: no letter shows mirrored.
            EXPECT_LT(ScreenX(a[0] + a[2], camera), ScreenX(b[0] + b[2], camera));
            EXPECT_LT(ScreenX(a[0], camera), ScreenX(a[1], camera));
            EXPECT_LT(ScreenX(b[3], camera), ScreenX(b[2], camera));
        }
    }
}

TEST(TurningText, DrawsTheFarthestSliceFirst) {
    const glm::vec3 camera(0.0f, 0.0f, -10.0f);
    const app::TurningText front(glm::mat4(1.0f), camera);
    const app::TurningText behind(
        glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0, 1, 0)), camera);
    // Slice 10 is the back (z = depth): farthest when the front faces the camera.
    EXPECT_EQ(front.SliceAt(0, 10), 10);
    EXPECT_EQ(front.SliceAt(10, 10), 0);
    EXPECT_EQ(behind.SliceAt(0, 10), 0);
    EXPECT_EQ(behind.SliceAt(10, 10), 10);
}

}  // namespace
}  // namespace turning_text_test
