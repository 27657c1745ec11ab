#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "game/shot/ShotFixture.h"
#include "platform/scene/SceneObject.h"

namespace control_test {
namespace {

using shotfixture::ShotScene;

struct ControlTest : ::testing::Test, shotfixture::ShotWorld {
    static constexpr float kNear = 1e-3f;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const std::string& what) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(ControlTest, TheBallGoesTheOppositeWayToTheDrag) {
    struct Case {
        const char* drag;
        glm::vec2 to;      // from (540, 960)
        glm::vec3 vector;  // the drag vector
    };
    const std::vector<Case> cases{
        {"down", {540, 760}, {0, 200, 200}},
        {"up", {540, 1160}, {0, -200, -200}},
        {"left", {340, 960}, {200, 0, 0}},
        {"right", {740, 960}, {-200, 0, 0}},
    };
    for (const Case& c : cases) {
        Load({.gravity = {0, 0, 0}});
        ctx.Down(540, 960);
        ctx.Frames(1);
        ctx.Move(c.to.x, c.to.y);
        ctx.Frames(1);
        // With no gravity the preview's second point is 0.1 s of the launch velocity away.
        const std::vector<glm::vec3> preview = line->DrawnPoints();
        ASSERT_GE(preview.size(), 2u) << c.drag;
        ExpectNear((preview[1] - preview[0]) * 10.0f, c.vector / 50.0f, kNear,
                   std::string(c.drag) + " preview");
        ctx.Up(c.to.x, c.to.y);
        ASSERT_TRUE(ctx.RunUntil([this] { return Flying(); }, 1.0)) << c.drag;
        ctx.Frames(1);  // the force acts over the next physics step
        ExpectNear(body->velocity(), c.vector * 0.02f, kNear, std::string(c.drag) + " launch");
    }
}

TEST_F(ControlTest, TheDragSensitivityScalesTheShotAndItsPreviewAlike) {
    struct Case {
        std::optional<int> stored;
        float factor;
    };
    const Case cases[] = {{std::nullopt, 1.0f}, {0, 0.6f}, {1, 0.8f}, {2, 1.0f},
                          {3, 1.25f},           {4, 1.5f}, {9, 1.0f}, {-1, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? *c.stored : -100);
        if (c.stored)
            ctx.store().SetInt("DragSensitivity", *c.stored);
        else
            ctx.store().DeleteAll();
        Load({.gravity = {0, 0, 0}});
        ctx.Down(540, 960);
        ctx.Frames(1);
        ctx.Move(540, 760);
        ctx.Frames(1);
        const glm::vec3 drag(0, 200, 200);
        const std::vector<glm::vec3> preview = line->DrawnPoints();
        ASSERT_GE(preview.size(), 2u);
        ExpectNear((preview[1] - preview[0]) * 10.0f, drag * c.factor / 50.0f, kNear, "preview");
        ctx.Up(540, 760);
        ASSERT_TRUE(ctx.RunUntil([this] { return Flying(); }, 1.0));
        ctx.Frames(1);
        ExpectNear(body->velocity(), drag * c.factor * 0.02f, kNear, "launch");
    }
}

TEST_F(ControlTest, ReleaseHidesThePreviewSwingsAndLaunchesAfterTheSwing) {
    Load();
    ctx.Down(540, 960);
    ctx.Frames(1);
    ctx.Move(540, 760);
    ctx.Frames(1);
    EXPECT_GT(line->positionCount(), 0);
    ctx.Up(540, 760);
    ctx.Frames(1);
    const double released = ctx.engine().time().time;
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_EQ(ShotSoundsPlayed(), 1u);
    // During the swing a new touch begins and is held: its start replaces the
    // stored one, and the launch uses the positions as they stand then.
    ctx.Simulate(0.2);
    ctx.Down(540, 1060);
    ctx.Frames(1);
    ctx.Simulate(0.4 - 0.2 - 3 * ctx.kFrame);
    EXPECT_FALSE(Flying());
    EXPECT_EQ(control->shots(), 0);
    ASSERT_TRUE(ctx.RunUntil([this] { return Flying(); }, 0.1));
    EXPECT_NEAR(ctx.engine().time().time - released, 0.4, 2.5 * ctx.kFrame);
    ctx.Frames(1);
    ExpectNear(body->velocity(), glm::vec3(0, 300, 300) * 0.02f, kNear,
               "launch from the stored positions");
    EXPECT_EQ(control->shots(), 1);
}

TEST_F(ControlTest, ACancelledTouchNeverShoots) {
    Load();
    ctx.Down(540, 960);
    ctx.Frames(1);
    ctx.Move(540, 700);
    ctx.Frames(1);
    ctx.Cancel();
    ctx.Frames(1);
    ctx.Simulate(1.0);
    EXPECT_FALSE(Flying());
    EXPECT_EQ(control->shots(), 0);
    EXPECT_EQ(ShotSoundsPlayed(), 0u);
    EXPECT_GT(line->positionCount(), 0);  // the last preview stays drawn
}

TEST_F(ControlTest, TouchesAreIgnoredWhileTheBallFlies) {
    Load();
    Drag({540, 960}, {540, 760});
    ASSERT_TRUE(ctx.RunUntil([this] { return Flying(); }, 1.0));
    Drag({540, 960}, {540, 500});
    ctx.Simulate(1.0);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_EQ(ShotSoundsPlayed(), 1u);
    EXPECT_EQ(control->shots(), 1);
    ExpectNear(body->velocity(), glm::vec3(0, 200, 200) * 0.02f, kNear, "only the first push");
}

TEST_F(ControlTest, TwoReleasesWithinTheSwingGiveTwoPushes) {
    Load();
    Drag({540, 960}, {540, 860});
    Drag({540, 960}, {540, 760});  // released before the first launch
    ctx.Simulate(0.6);
    EXPECT_EQ(control->shots(), 2);
    EXPECT_EQ(ShotSoundsPlayed(), 2u);
    // Both launches read the positions of the second drag, stored by then.
    ExpectNear(body->velocity(), glm::vec3(0, 200, 200) * 0.02f * 2.0f, kNear, "two pushes");
}

TEST_F(ControlTest, ATapDropsTheBallStraightAndShootsNothing) {
    Load({.ballUsesGravity = true, .ground = true});
    ctx.Simulate(0.5);  // settle on the ground
    const glm::vec3 rest = ball->object().position();
    ctx.Down(300, 300);
    ctx.Frames(1);
    const std::vector<glm::vec3> preview = line->DrawnPoints();
    ASSERT_GE(preview.size(), 2u);
    ExpectNear(preview[1] - preview[0], glm::vec3(0, -9.81f * 0.005f, 0), kNear, "a straight drop");
    ctx.Up(300, 300);
    ASSERT_TRUE(ctx.RunUntil([this] { return Flying(); }, 1.0));
    // A launch with no force: the next rest check takes it back, and meanwhile
    // touches are ignored.
    ASSERT_TRUE(ctx.RunUntil([this] { return !Flying(); }, 1.1));
    EXPECT_EQ(control->shots(), 1);
    ExpectNear(ball->object().position(), rest, 0.02f, "the ball stayed put");
}

TEST_F(ControlTest, TheRealFlightFollowsThePreview) {
    // This is the test that the preview tells the truth: real Bullet steps of
    // 0.02 s, mass 1, speed 1 and no drag against the drawn points.
    ctx.store().SetInt("StickId", 2);  // 26 points: 2.5 s of preview
    Load({.gravity = {0, -9.81f, 0}, .ballAt = {0, 1, 0}, .ballUsesGravity = true, .ground = true});
    ctx.Simulate(0.5);
    ASSERT_FALSE(Flying());
    ctx.Down(600, 1200);
    ctx.Frames(1);
    ctx.Move(540, 900);
    ctx.Frames(1);
    const std::vector<glm::vec3> preview = line->DrawnPoints();
    ASSERT_GE(preview.size(), 11u);  // a second and more, until it drops under 0
    ctx.Up(540, 900);
    ASSERT_TRUE(ctx.RunUntil([this] { return Flying(); }, 1.0));

    // The push acts over the first step after the launch; record where the ball
    // is after every step of the first second.
    const int64_t launchStep = ctx.engine().time().fixedStepCount;
    std::map<int64_t, glm::vec3> afterStep;
    while (ctx.engine().time().fixedStepCount < launchStep + 50) {
        ctx.Frames(1);
        afterStep[ctx.engine().time().fixedStepCount - launchStep] = ball->object().position();
    }
    for (int64_t i = 1; i <= 10; ++i) {
        auto it = afterStep.find(i * 5);  // 0.1 s of flight is five steps
        ASSERT_NE(it, afterStep.end());
        ExpectNear(it->second, preview[static_cast<size_t>(i)], 0.35f,
                   "point " + std::to_string(i));
    }
    EXPECT_TRUE(Flying());
}

}  // namespace
}  // namespace control_test
