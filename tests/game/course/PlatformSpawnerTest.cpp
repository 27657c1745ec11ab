/*
 * Checks where the spawner puts a platform relative to a given point, and that it arrives already
 * scaled. The placement is random within limits, so each case spawns fifty platforms from the same
 * point and tests bounds instead of exact places.
 */
#include <gtest/gtest.h>

#include "game/course/CourseFixture.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace platform_spawner_test {
namespace {

using coursefixture::Course;

TEST(PlatformSpawner, PlacesEachPlatformAheadAtHeightFiftyThroughTheDifficulty) {
    struct Case {
        float xOffset;
        glm::vec3 from;
    };
    const Case cases[] = {
        {0.0f, {2.0f, 6.0f, 10.0f}},    // straight ahead; only the forward jitter remains
        {3.0f, {-1.0f, -20.0f, 0.0f}},  // the given height is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "xOffsetSpawn " << c.xOffset);
        support::GameTestContext ctx;
        Course course;
        Course::Tuning tuning;
        tuning.xOffsetSpawn = c.xOffset;
        tuning.zOffsetSpawn = 12.0f;
        tuning.platformScale = glm::vec3(2.0f);
        ctx.Build([&](platform::Scene& s) { course.Add(s, tuning); });
        ctx.Frames(1);
        // From (-1, -20, 0) with an x offset of 3, x must lie between -4 and 2 and z between 10.5
        // and 13.5. With an x offset of 0 the bound on x becomes an exact match. Positions are
        // read before another frame runs.
        for (int i = 0; i < 50; ++i) {
            game::Platform* p = course.spawner->SpawnPlatform(c.from);
            platform::SceneObject& o = p->object();
            EXPECT_EQ(o.parent(), nullptr);
            EXPECT_FLOAT_EQ(o.position().y, 50.0f);
            EXPECT_LE(std::abs(o.position().x - c.from.x), c.xOffset);
            EXPECT_GE(o.position().z, c.from.z + 12.0f - 1.5f);
            EXPECT_LE(o.position().z, c.from.z + 12.0f + 1.5f);
            EXPECT_EQ(o.localScale, glm::vec3(2.0f)) << "the difficulty has sized it";
        }
    }
}

}  // namespace
}  // namespace platform_spawner_test
