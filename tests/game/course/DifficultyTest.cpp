/*
 * Checks how the count of platforms advanced turns into a difficulty ratio, and how that ratio
 * changes a newly spawned platform. Every five platforms add 0.2 to the ratio; Modify then shrinks
 * the platform and, from a ratio of 1 on, pushes it further along z. The tests feed AddDifficulty
 * first and pass a platform from Fresh to Modify afterwards, since the ratio at that moment
 * decides the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/course/CourseFixture.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace difficulty_test {
namespace {

struct DifficultyTest : ::testing::Test {
    support::GameTestContext ctx;
    game::Difficulty* difficulty = nullptr;

    void SetUp() override {
        ctx.Build([this](platform::Scene& s) {
            difficulty = s.CreateObject("Difficulty")->AddComponent<game::Difficulty>();
            // The ratio is subtracted from this scale, so a ratio of 0.2 gives 2.8.
            difficulty->platformScale = {3.0f, 3.0f, 3.0f};
        });
    }
    /// A fresh platform at z = 20 with the template's scale of 0.5.
    game::Platform* Fresh() {
        auto* o =
            coursefixture::BuildPlatform(ctx.scene(), nullptr, "Spawned", {.animation = false});
        o->localPosition = {1.0f, 50.0f, 20.0f};
        o->localScale = glm::vec3(0.5f);
        return o->GetComponent<game::Platform>();
    }
};

TEST_F(DifficultyTest, ShrinksAndPushesNewPlatformsAsThePlayerAdvances) {
    struct Case {
        int advanced;
        float ratio;
        float scale;  // of a platform spawned now
        float push;
    };
    // From a ratio of 1 the push is three times the ratio, as in 2.4 * 3 = 7.2. The rows must stay
    // in ascending order of advanced, because one Difficulty serves them all and can only be moved
    // forward here.
    const Case cases[] = {
        {0, 0.0f, 3.0f, 0.0f},  {4, 0.0f, 3.0f, 0.0f},
        {5, 0.2f, 2.8f, 0.0f},  {9, 0.2f, 2.8f, 0.0f},
        {25, 1.0f, 2.0f, 3.0f}, {29, 1.0f, 2.0f, 3.0f},
        {60, 2.4f, 0.6f, 7.2f}, {64, 2.4f, 0.6f, 7.2f},
        {65, 2.6f, 0.5f, 7.8f},  // from 2.5 on the template's own scale stays
    };
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.advanced << " platforms advanced");
        for (; done < c.advanced; ++done) difficulty->AddDifficulty(1);
        EXPECT_NEAR(difficulty->DifficultyRatio(), c.ratio, 1e-5f);
        // A new platform for each case keeps the push measured from z = 20 and the scale free of
        // earlier changes.
        game::Platform* p = Fresh();
        EXPECT_EQ(difficulty->Modify(p), p);
        EXPECT_NEAR(p->object().localScale.x, c.scale, 1e-5f);
        EXPECT_NEAR(p->object().localScale.y, c.scale, 1e-5f);
        EXPECT_NEAR(p->object().localScale.z, c.scale, 1e-5f);
        glm::vec3 at = p->object().position();
        EXPECT_NEAR(at.z, 20.0f + c.push, 1e-4f);
        EXPECT_FLOAT_EQ(at.x, 1.0f);
        EXPECT_FLOAT_EQ(at.y, 50.0f);
    }
}

TEST_F(DifficultyTest, TakesAtMostOneStepPerCallAndCarriesTheRemainder) {
    struct Step {
        int jump;
        int count;
        float ratio;
    };
    // With a threshold of 5, a jump of 12 leaves 12 - 5 = 7, and the next call leaves 7 - 5 = 2
    // although it adds nothing. The last call finds 2, below the threshold, and changes neither
    // value.
    const std::vector<Step> steps = {
        {0, 0, 0.0f},   // landing again on the same platform adds nothing
        {12, 7, 0.2f},  // one step, 7 left
        {0, 2, 0.4f},   // still at or above the threshold: another step, adding nothing
        {0, 2, 0.4f},
    };
    for (const Step& s : steps) {
        difficulty->AddDifficulty(s.jump);
        EXPECT_EQ(difficulty->CurrentLandsPlatforms(), s.count);
        EXPECT_NEAR(difficulty->DifficultyRatio(), s.ratio, 1e-6f);
    }
}

TEST_F(DifficultyTest, ARatioOfExactlyTheOffsetAlreadyPushes) {
    for (int i = 0; i < 5; ++i) difficulty->AddDifficulty(5);
    // The comparison is exact on purpose: a sum just under 1 would miss the limit and leave the
    // platform at z = 20.
    ASSERT_EQ(difficulty->DifficultyRatio(), 1.0f)
        << "the fifth step of 0.2 in floats is exactly 1";
    game::Platform* p = Fresh();
    difficulty->Modify(p);
    EXPECT_NEAR(p->object().position().z, 23.0f, 1e-5f);
}

}  // namespace
}  // namespace difficulty_test
