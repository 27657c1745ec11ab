/*
 * Checks the preview path against values worked out by hand. Points lie 0.1 s apart on origin +
 * velocity x t + gravity x t² / 2, and drawing ends at the stick's point count or with the first
 * point under height 0, whichever comes first. The trajectory writes its points into the
 * LineRenderer on the same object, where the tests read them back. Its length comes from the
 * current stick through the holder's change event, but a test may overwrite it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/collection/StickFixture.h"
#include "game/shot/Trajectory.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace trajectory_test {
namespace {

struct TrajectoryTest : ::testing::Test {
    support::GameTestContext ctx;
    stickfixture::Sticks sticks;
    game::Trajectory* trajectory = nullptr;
    platform::LineRenderer* line = nullptr;

    void SetUp() override {
        ctx.Build([this](platform::Scene& s) {
            // Gravity of 10 makes the fall 5t², which gives short decimals: 0.05 after one point,
            // 0.2 after two.
            s.physics().SetGravity({0.0f, -10.0f, 0.0f});
            sticks.Add(s);
            platform::SceneObject* o = s.CreateObject("Trajectory");
            line = o->AddComponent<platform::LineRenderer>();
            trajectory = o->AddComponent<game::Trajectory>();
        });
        ctx.Frames(1);
    }
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(TrajectoryTest, DrawsTheThrownPathUntilTheFirstPointUnderHeightZero) {
    // Longer than the path needs, so that the height ends it and not the length.
    trajectory->length = 30;
    trajectory->ShowTrajectory({0.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 2.0f});
    const std::vector<glm::vec3> drawn = line->DrawnPoints();
    // Height is 1 + 2t - 5t²: 0.4 at 0.6 s and -0.05 at 0.7 s. Points 0 to 7 make eight, as the
    // first one under 0 is still drawn.
    ASSERT_EQ(drawn.size(), 8u);
    ExpectNear(drawn[0], {0.0f, 1.0f, 0.0f}, "point 0 is the origin");
    ExpectNear(drawn[1], {0.0f, 1.15f, 0.2f}, "point 1");
    EXPECT_NEAR(drawn[6].y, 0.4f, 1e-4f);
    ExpectNear(drawn[7], {0.0f, -0.05f, 1.4f}, "point 7, the first under 0");
}

TEST_F(TrajectoryTest, EdgeCases) {
    struct Case {
        const char* name;
        int length;
        glm::vec3 origin, velocity;
        std::vector<glm::vec3> points;
    };
    // All cases draw on the same line, so each call must also replace what the previous one left.
    const std::vector<Case> cases{
        {"length 0 draws nothing", 0, {0, 1, 0}, {0, 2, 2}, {}},
        {"an origin under 0 draws only itself", 30, {3, -0.5f, 7}, {0, 2, 2}, {{3, -0.5f, 7}}},
        {"no velocity falls straight down",
         30,
         {1, 0.1f, 2},
         {0, 0, 0},
         {{1, 0.1f, 2}, {1, 0.05f, 2}, {1, -0.1f, 2}}},
        {"a short stick cuts the path before it lands",
         3,
         {0, 1, 0},
         {0, 2, 2},
         {{0, 1, 0}, {0, 1.15f, 0.2f}, {0, 1.2f, 0.4f}}},
    };
    for (const Case& c : cases) {
        trajectory->length = c.length;
        trajectory->ShowTrajectory(c.origin, c.velocity);
        const std::vector<glm::vec3> drawn = line->DrawnPoints();
        // Stops here on a wrong count, because the loop indexes the expected points by the drawn
        // ones.
        ASSERT_EQ(drawn.size(), c.points.size()) << c.name;
        for (size_t i = 0; i < drawn.size(); ++i) ExpectNear(drawn[i], c.points[i], c.name);
    }
}

TEST_F(TrajectoryTest, ResetHidesThePreview) {
    trajectory->length = 30;
    trajectory->ShowTrajectory({0, 1, 0}, {0, 2, 2});
    trajectory->ResetTrajectory();
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(TrajectoryTest, LengthFollowsTheCurrentStick) {
    // No stick has been selected yet, so this is the first stick's count.
    EXPECT_EQ(trajectory->length, 12);
    sticks.holder->SetCurrentStick(game::GolfSticksName::Ultra);
    // No frame in between: the change event itself updates the length.
    EXPECT_EQ(trajectory->length, 26);
    // From height 100 even 26 points, 2.5 s, fall only 31.25, so the path never reaches 0 and the
    // count shows the length alone.
    trajectory->ShowTrajectory({0, 100, 0}, {0, 0, 1});
    EXPECT_EQ(line->positionCount(), 26);
    sticks.holder->SetCurrentStick(game::GolfSticksName::Medium);
    trajectory->ShowTrajectory({0, 100, 0}, {0, 0, 1});
    EXPECT_EQ(line->positionCount(), 18);
}

TEST_F(TrajectoryTest, StopsListeningWhenDestroyed) {
    const size_t before = sticks.holder->StickChange.Count();
    ctx.scene().Destroy(&trajectory->object());
    ctx.Frames(1);
    EXPECT_EQ(sticks.holder->StickChange.Count(), before - 1);
    // A listener left behind would now be called for a destroyed object; the change must pass
    // without an error.
    sticks.holder->SetCurrentStick(game::GolfSticksName::Ultra);
    EXPECT_TRUE(ctx.Errors().empty());
}

}  // namespace
}  // namespace trajectory_test
