/*
 * Checks the scenery around the course: pieces that leap ahead once the ball has passed them,
 * islands that are spawned in view and give way to platforms, clouds that drift, and props that
 * turn. Most scenes hold a kinematic ball without gravity, so that it moves just when a test moves
 * it. The leap raises an event, and islands and clouds answer it by shrinking and growing back;
 * some tests raise that event by hand to see the answer without a leap. View limits are written as
 * a slope times the distance: 0.2719 to the side and 0.35 downward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/scenery/CloudMove.h"
#include "game/scenery/EnvironmentSpawn.h"
#include "game/scenery/IslandControl.h"
#include "game/scenery/JumpForwardBall.h"
#include "game/shot/Ball.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace scenery_test {
namespace {

using game::JumpForwardBall;

/// A ball held still (no gravity) and one piece of scenery that leaps ahead of it.
std::string JumpScene(float objectZ, const std::string& range) {
    // The range text is pasted straight after the type, so it must be empty or begin with a comma.
    return R"({"settings": {"gravity": [0, 0, 0]}, "objects": [
      {"name": "Ball", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "Ball"}]},
      {"name": "Thing", "position": [0, 0, )" +
           std::to_string(objectZ) + R"(], "components": [{"type": "JumpForwardBall")" + range +
           "}]}]}";
}

// Loads the scene, runs the first frame and then counts leaps, so a leap in that first frame would
// not be counted. The listener captures this, so the fixture must stay where it was built.
struct JumpFixture {
    support::GameTestContext ctx;
    JumpForwardBall* jumper = nullptr;
    platform::SceneObject* ball = nullptr;
    int jumps = 0;

    explicit JumpFixture(float objectZ, const std::string& range = "", uint64_t seed = 1) {
        // Seeding comes before the load, so numbers drawn while the scene starts are repeatable
        // too.
        ctx.engine().random().Seed(seed);
        support::LoadSceneJson(ctx, JumpScene(objectZ, range));
        ctx.Frames(1);
        jumper = ctx.Find<JumpForwardBall>();
        ball = ctx.scene().Find("/Ball");
        jumper->jump.Add([this] { ++jumps; });
    }
    glm::vec3 At() { return jumper->object().position(); }
    // Moves the ball and runs one frame, which gives the piece one chance to leap.
    void BallTo(float z) {
        ball->SetPosition({0.0f, 0.0f, z});
        ctx.Frames(1);
    }
};

TEST(JumpForwardBall, LeapsOnlyOnceTheBallIsMoreThanTenPast) {
    struct Case {
        float ballZ;
        int jumps;
    };
    // The limit itself does not count: at 110 the ball is exactly 10 past and nothing happens,
    // while 110.01 sends the piece from 100 to 300.
    for (Case c : {Case{0.0f, 0}, Case{100.0f, 0}, Case{109.0f, 0}, Case{110.0f, 0},
                   Case{110.01f, 1}, Case{150.0f, 1}}) {
        JumpFixture f(100.0f);
        f.BallTo(c.ballZ);
        EXPECT_EQ(f.jumps, c.jumps) << c.ballZ;
        EXPECT_FLOAT_EQ(f.At().z, 100.0f + 200.0f * static_cast<float>(c.jumps)) << c.ballZ;
    }
}

TEST(JumpForwardBall, ABallFarAheadIsCaughtUpOneJumpAFrame) {
    JumpFixture f(100.0f, R"(, "_jumpDistance": 50)");
    f.BallTo(300.0f);  // 200 past: jumps at 100 -> 150 -> 200 -> 250 -> 300 (no longer 10 behind)
    // BallTo has already used the first frame, so frame 2 opens with one leap counted and the loop
    // ends with four.
    for (int frame = 2; frame <= 4; ++frame) {
        EXPECT_EQ(f.jumps, frame - 1);
        f.ctx.Frames(1);
    }
    f.ctx.Frames(5);
    EXPECT_EQ(f.jumps, 4);
    EXPECT_FLOAT_EQ(f.At().z, 300.0f);
}

TEST(JumpForwardBall, TheFirstJumpFromDepthHundredStaysInTheView) {
    float lowestX = 0.0f, highestX = 0.0f, lowestY = 0.0f, highestY = -100.0f;
    // The limits must hold for each seed. The extremes gathered here show afterwards that the
    // leaps spread over the band instead of staying near its middle.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        JumpFixture f(100.0f, "", seed);
        f.BallTo(110.5f);
        ASSERT_EQ(f.jumps, 1);
        const glm::vec3 at = f.At();
        EXPECT_FLOAT_EQ(at.z, 300.0f);
        // Sideways by up to the view's half-width at depth 100; in height within
        // the view's lower edge there (-35) and 9.
        EXPECT_LE(std::abs(at.x), 27.19f + 1e-3f);
        EXPECT_GE(at.y, -35.0f - 1e-3f);
        EXPECT_LE(at.y, 9.0f + 1e-3f);
        // At depth 100 the edge is -0.35 * 100 = -35, and the jumper still holds that number after
        // the leap to 300.
        EXPECT_FLOAT_EQ(f.jumper->_positionY.x, -35.0f) << "the lower edge is kept";
        lowestX = std::min(lowestX, at.x), highestX = std::max(highestX, at.x);
        lowestY = std::min(lowestY, at.y), highestY = std::max(highestY, at.y);
    }
    EXPECT_LT(lowestX, -10.0f);
    EXPECT_GT(highestX, 10.0f);
    EXPECT_LT(lowestY, -20.0f);
    EXPECT_GT(highestY, 0.0f);
}

TEST(JumpForwardBall, ManyJumpsKeepTheHeightInItsBandAndTheSideInTheView) {
    // The piece starts at height 0, below its band of 20 to 32, so the first leap must already
    // bring it inside.
    JumpFixture f(30.0f, R"(, "_jumpDistance": 100, "_positionY": [20, 32])");
    for (int i = 0; i < 200; ++i) {
        // Half a unit over the limit of 10, so each round gives exactly one leap. In the first,
        // the ball goes to 40.5 and the piece from 30 to 130, which is 89.5 ahead and allows about
        // 24.3 to the side.
        const float ballZ = f.At().z + 10.5f;
        f.BallTo(ballZ);
        const glm::vec3 at = f.At();
        ASSERT_GE(at.y, 20.0f - 1e-3f) << "jump " << i;
        ASSERT_LE(at.y, 32.0f + 1e-3f) << "jump " << i;
        // Within the view's edge at its distance ahead of the ball.
        ASSERT_LE(std::abs(at.x), 0.2719f * (at.z - ballZ) + 1e-2f) << "jump " << i;
    }
    EXPECT_EQ(f.jumps, 200);
}

TEST(JumpForwardBall, FoldMirrorsAStepPastAnEndBackIn) {
    struct Case {
        float value, low, high, expected;
    };
    // 12 is 2 past the end and comes back to 8. 25 needs two folds: 15 past 10 gives -5, which
    // mirrors to 5. The range 3..3 has no width and must still return its one value.
    for (Case c : {Case{5, 0, 10, 5}, Case{12, 0, 10, 8}, Case{-3, 0, 10, 3}, Case{25, 0, 10, 5},
                   Case{-35, -30, 9, -25}, Case{10, 0, 10, 10}, Case{7, 3, 3, 3}}) {
        EXPECT_FLOAT_EQ(JumpForwardBall::Fold(c.value, c.low, c.high), c.expected)
            << c.value << " in " << c.low << ".." << c.high;
    }
}

// The islands get no position of their own here; the spawner places all 200, enough to try its
// random ranges widely. The growth test below uses the same scene.
constexpr const char* kIslandsScene = R"({"settings": {"gravity": [0, 0, 0]}, "objects": [
  {"name": "Ball", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "Ball"}]},
  {"name": "Islands", "components": [{"type": "EnvironmentSpawn", "templateToSpawn": "@Island", "objectCount": 200}]}],
  "prefabs": {"Island": {"name": "Island", "components": [{"type": "JumpForwardBall"}, {"type": "IslandControl"}]}}})";

TEST(EnvironmentSpawn, IslandsLieInTheViewAndOffTheCourseLine) {
    support::GameTestContext ctx;
    support::LoadSceneJson(ctx, kIslandsScene);
    ctx.Frames(1);
    const auto islands = ctx.scene().FindObjectsOfType<game::IslandControl>();
    ASSERT_EQ(islands.size(), 200u);
    for (game::IslandControl* island : islands) {
        const platform::SceneObject& o = island->object();
        const glm::vec3 at = o.position();
        EXPECT_EQ(o.parent()->name(), "Islands");
        EXPECT_GE(at.z, 20.0f);
        EXPECT_LE(at.z, 200.0f);
        EXPECT_GE(std::abs(at.x), 3.0f) << "never on the course's line";
        // The extra 3 is the push away from the course line, which can carry an island past the
        // view's edge: at depth 100 the limit is 27.19 + 3 = 30.19.
        EXPECT_LE(std::abs(at.x), 0.2719f * at.z + 3.0f + 1e-3f);
        EXPECT_GE(at.y, -0.35f * at.z - 1e-3f);
        EXPECT_LE(at.y, 9.0f + 1e-3f);
        const glm::vec3 s = o.localScale;
        EXPECT_GE(std::min(s.x, s.z), 1.0f);
        EXPECT_LE(std::max(s.x, s.z), 4.0f);
        // The height scale lies between the two ground scales, so no island is stretched taller
        // than its wider side.
        EXPECT_GE(s.y, std::min(s.x, s.z) - 1e-4f);
        EXPECT_LE(s.y, std::max(s.x, s.z) + 1e-4f);
        // The largest scale sets the reach, so a scale of 4 gives 6.4.
        EXPECT_FLOAT_EQ(island->_radius, 1.6f * std::max({s.x, s.y, s.z}));
        auto* jumper = o.GetComponent<JumpForwardBall>();
        EXPECT_EQ(jumper->_jumpDistance, 200.0f);
        // No leap has happened yet, so the lower bound is still infinite, which stands for the
        // view's edge and not for a height.
        EXPECT_TRUE(std::isinf(jumper->_positionY.x));
        EXPECT_EQ(jumper->_positionY.y, 9.0f);
    }
}

TEST(EnvironmentSpawn, ClearOfCoursePushesOnlyNearOnesOutward) {
    struct Case {
        float x, expected;
    };
    // A near position moves 3 further out on its own side, and 0 counts as the right side. Exactly
    // 3 is already clear and stays, so results between -3 and 3 cannot occur.
    for (Case c : {Case{0.0f, 3.0f}, Case{2.9f, 5.9f}, Case{-0.5f, -3.5f}, Case{-2.99f, -5.99f},
                   Case{3.0f, 3.0f}, Case{-7.0f, -7.0f}})
        EXPECT_FLOAT_EQ(game::EnvironmentSpawn::ClearOfCourse(c.x), c.expected) << c.x;
}

TEST(EnvironmentSpawn, ASceneHeightRangeMayNameTheViewsEdgeAndAnythingElseIsAClearError) {
    support::GameTestContext ctx;
    // With a count of 0 the range can be read without naming a template.
    support::LoadSceneJson(ctx, R"({"objects": [{"name": "S", "components": [
        {"type": "EnvironmentSpawn", "objectCount": 0, "rangeYPosition": ["-inf", -8]}]}]})");
    auto* spawn = ctx.Find<game::EnvironmentSpawn>();
    EXPECT_TRUE(std::isinf(spawn->rangeYPosition.x) && spawn->rangeYPosition.x < 0.0f);
    EXPECT_EQ(spawn->rangeYPosition.y, -8.0f);
    // An unknown word, a missing second number, and a bare string in place of a pair must all fail
    // the load. Each gets its own context, so a failed load cannot affect the next.
    for (const char* bad : {R"(["low", 2])", R"([1])", R"("-inf")"}) {
        support::GameTestContext other;
        const std::string scene =
            std::string(
                R"({"objects": [{"name": "S", "components": [{"type": "EnvironmentSpawn", "rangeYPosition": )") +
            bad + "}]}]}";
        EXPECT_THROW(support::LoadSceneJson(other, scene), std::exception) << bad;
    }
}

/// Two platforms' colliders within an island's reach, and one far away.
constexpr const char* kPlatformsScene = R"({"settings": {"gravity": [0, 0, 0]}, "objects": [
  {"name": "Ball", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "Ball"}]},
  {"name": "Near", "position": [20, 0, 50], "components": [{"type": "IslandControl"}, {"type": "JumpForwardBall"}]},
  {"name": "Far", "position": [-40, 0, 50], "components": [{"type": "IslandControl"}, {"type": "JumpForwardBall"}]},
  {"name": "P1", "position": [21, 0, 50], "components": [{"type": "BoxCollider"}, {"type": "Platform"}]},
  {"name": "P2", "position": [19, 1, 51], "components": [{"type": "BoxCollider"}, {"type": "Platform"}]},
  {"name": "Rock", "position": [-41, 0, 50], "components": [{"type": "BoxCollider"}]}]})";

// P1 and P2 both lie within 2 units of Near, so two hits must still lead to a single removal; the
// error check at the end would show a second one that was reported. Rock is just as close to Far
// but has no Platform component.
TEST(IslandControl, AnIslandThatReachesPlatformsSpinsAwayAndIsRemovedOnce) {
    support::GameTestContext ctx;
    support::LoadSceneJson(ctx, kPlatformsScene);
    ctx.Frames(2);  // the first test runs at once
    platform::SceneObject* near = ctx.scene().Find("/Near");
    ASSERT_NE(near, nullptr);
    // Stops short of the 2 s removal, while the pointer is still good. From there on the islands
    // are looked up by path.
    ctx.Simulate(1.85);
    EXPECT_GT(near->localPosition.y, 15.0f) << "rising toward 40";
    EXPECT_LT(near->localScale.x, 1.0f) << "shrinking";
    ctx.Simulate(0.2);
    EXPECT_EQ(ctx.scene().Find("/Near"), nullptr) << "gone 2 s after the test";
    EXPECT_NE(ctx.scene().Find("/Far"), nullptr) << "a plain collider is no platform";
    ctx.Simulate(4.0);
    EXPECT_NE(ctx.scene().Find("/Far"), nullptr);
    EXPECT_TRUE(ctx.Errors().empty()) << ctx.Errors().front();
}

TEST(IslandControl, AfterAJumpTheIslandGrowsBackToItsSizeInASecond) {
    support::GameTestContext ctx;
    support::LoadSceneJson(ctx, kIslandsScene);
    ctx.Frames(2);  // the islands made at start start a frame later
    game::IslandControl* island = ctx.scene().FindObjectsOfType<game::IslandControl>().front();
    // Must be read before the event is raised, because the answer overwrites the scale at once,
    // without waiting for a frame.
    const glm::vec3 size = island->object().localScale;
    island->object().GetComponent<JumpForwardBall>()->jump.Raise();
    EXPECT_EQ(island->object().localScale, glm::vec3(0.001f));
    ctx.Simulate(0.5);
    EXPECT_LT(island->object().localScale.x, size.x * 0.5f) << "ease-in: slow at first";
    // 1.05 s in all, just past the one second of growth.
    ctx.Simulate(0.55);
    EXPECT_NEAR(glm::length(island->object().localScale - size), 0.0f, 1e-4f);
}

TEST(CloudMove, ACloudCrossesTheViewAndRegrowsToANewSizeAfterAJump) {
    support::GameTestContext ctx;
    support::LoadSceneJson(ctx, R"({"settings": {"gravity": [0, 0, 0]}, "objects": [
      {"name": "Ball", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "Ball"}]},
      {"name": "Cloud", "position": [0, 25, 100], "scale": [0.2, 0.2, 0.2],
       "components": [{"type": "JumpForwardBall", "_positionY": [20, 30]}, {"type": "CloudMove"}]}]})");
    ctx.Frames(1);
    auto* cloud = ctx.Find<game::CloudMove>();
    // Half the view's width at depth 100 is 27.19, and the further 15 takes the cloud out of sight
    // before it turns up again.
    EXPECT_FLOAT_EQ(cloud->edge, 15.0f + 27.19f);
    // A small cloud crosses in 3 to 6 s: within 7 s it has been at both edges.
    float left = 100.0f, right = -100.0f;
    for (int i = 0; i < 7 * 60; ++i) {
        ctx.Frames(1);
        const glm::vec3 at = cloud->object().position();
        left = std::min(left, at.x), right = std::max(right, at.x);
        ASSERT_EQ(at.y, 25.0f);
        ASSERT_EQ(at.z, 100.0f);
    }
    // Positions are read once a frame, so the exact edge can be missed. A 3 s crossing of 84.38
    // units covers about 0.47 a frame, well inside the allowance of 1.
    EXPECT_LT(left, -cloud->edge + 1.0f);
    EXPECT_GT(right, cloud->edge - 1.0f);
    cloud->object().GetComponent<JumpForwardBall>()->jump.Raise();
    EXPECT_EQ(cloud->object().localScale, glm::vec3(0.001f));
    // Just past 6 s, by which time the new size, drawn between 3 and 5 on the ground axes, must be
    // reached.
    ctx.Simulate(6.05);
    const glm::vec3 s = cloud->object().localScale;
    EXPECT_GE(s.x, 3.0f);
    EXPECT_LE(s.x, 5.0f);
    EXPECT_GE(s.z, 3.0f);
    EXPECT_LE(s.z, 5.0f);
    EXPECT_FLOAT_EQ(s.y, std::min(s.x, s.z));
}

TEST(RotateAnimation, TurnsOnAndOnAboutItsAxis) {
    support::GameTestContext ctx;
    support::LoadSceneJson(ctx, R"({"objects": [{"name": "Prop", "components": [
        {"type": "RotateAnimation", "axis": [0, 0, 1], "angle": 90, "time": 1}]}]})");
    platform::SceneObject* prop = ctx.scene().Find("/Prop");
    ctx.Frames(1);
    ctx.Simulate(2.5);  // two and a half turns of 90 degrees: 225 degrees about z
    const glm::quat expected = glm::angleAxis(glm::radians(225.0f), glm::vec3(0, 0, 1));
    // A quaternion and its negative are the same turn, so the sign of the dot product is dropped
    // before comparing.
    EXPECT_GT(std::fabs(glm::dot(prop->localRotation, expected)), 0.999f);
}

}  // namespace
}  // namespace scenery_test
