#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/course/CourseFixture.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace real_landing_test {
namespace {

using coursefixture::Course;
using game::Platform;

/// An endless course on real physics: platforms of radius 2 whose zone box
/// (half-width 1.9) reaches past the round top at its corners, and a ball
/// with a rigid body standing on the start platform.
struct RealLandingTest : ::testing::Test {
    support::GameTestContext ctx;
    Course course;
    std::vector<std::string> booked;

    void SetUp() override {
        Course::Tuning tuning;
        tuning.dynamicBall = true;
        tuning.ballAt = {0.0f, 6.3f, 0.0f};
        tuning.look.zoneHalfWidth = 1.9f;
        ctx.Build([this, tuning](platform::Scene& s) { course.Add(s, tuning); });
        ctx.Frames(1);
        course.queue->StartEndlessGame();
        course.scores->StartEndlessGame();
        course.scores->UpdateScores.Add(
            [this] { booked.push_back(course.presenter->textBox->text); });
        ctx.Simulate(1.5);  // the spawned platforms drop in
    }
    Platform* Queued(size_t i) const { return (*course.queue->Platforms())[i].get(); }
    /// Puts the ball at `offset` from the platform's top centre, moving at `velocity`.
    void Throw(const Platform* at, const glm::vec3& offset, const glm::vec3& velocity) {
        course.ball->object().SetPosition(at->object().position() + offset);
        course.ball->object().GetComponent<platform::Rigidbody>()->SetVelocity(velocity);
    }
};

TEST_F(RealLandingTest, ALandingWithoutAZoneWaitsForTheNextZoneReport) {
    // Into the side of the next platform, below its zone: a contact and no entry.
    Platform* side = Queued(1);
    Throw(side, {0.0f, -0.5f, -2.5f}, {0.0f, 0.0f, 6.0f});
    ASSERT_TRUE(ctx.RunUntil([&] { return course.hub->LandingPlatform() == side; }, 1.0));
    EXPECT_EQ(course.hub->JumpPlatformsCount(), 1);
    EXPECT_EQ(Queued(0), side);
    ctx.Frames(3);
    EXPECT_TRUE(course.hub->IsEndOnLand()) << "nothing to release yet";
    EXPECT_TRUE(booked.empty());

    // Down through a corner of the next zone, past the round top: an entry and
    // no contact. It is released at once, with the earlier landing.
    Platform* missed = Queued(1);
    Throw(missed, {1.8f, 2.0f, 1.8f}, glm::vec3(0.0f));
    ASSERT_TRUE(ctx.RunUntil([&] { return !booked.empty(); }, 1.5));
    EXPECT_EQ(booked, (std::vector<std::string>{"1"})) << "a corner rates 1, at the jump count 1";
    EXPECT_EQ(Queued(0), side) << "the miss moved nothing";
    EXPECT_FALSE(course.hub->IsEndOnLand());
}

TEST_F(RealLandingTest, AZoneReportWithoutALandingWaitsForTheNextLandingAnywhere) {
    Platform* missed = Queued(1);
    Throw(missed, {1.8f, 2.0f, 1.8f}, glm::vec3(0.0f));
    ctx.Simulate(1.0);
    EXPECT_TRUE(booked.empty()) << "the zone's points wait for a landing";

    // Straight down onto the middle of the platform after it: a zone entry of
    // 100 and a landing that releases the earlier 1 with jump count 2.
    Platform* landed = Queued(2);
    Throw(landed, {0.0f, 1.5f, 0.0f}, glm::vec3(0.0f));
    ASSERT_TRUE(ctx.RunUntil([&] { return !booked.empty(); }, 1.5));
    EXPECT_EQ(booked, (std::vector<std::string>{"1 * 4"}));
    EXPECT_EQ(Queued(0), landed);
    ctx.Simulate(0.5);
    EXPECT_EQ(booked.size(), 1u) << "the 100 waits for the next landing";
    course.ball->object().GetComponent<platform::Rigidbody>()->SetVelocity(
        {0.0f, 2.0f, 0.0f});  // a hop
    ASSERT_TRUE(ctx.RunUntil([&] { return booked.size() == 2; }, 1.5));
    EXPECT_EQ(booked[1], "100 * 0") << "back down on the same platform";
}

}  // namespace
}  // namespace real_landing_test
