/*
 * Plays the animations of one platform in simulated time and looks at the results between steps:
 * the drop at spawn, the bobbing, and a landing that removes the flag and fades the target. The
 * fixture builds the platform at a chosen height, and each test runs a frame before it triggers
 * anything. Several tests end by checking that no error was logged, because a removed or empty
 * flag must not upset a later landing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/course/CourseFixture.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace platform_animation_test {
namespace {

/// One platform built in code at `y`, with its flag, target and puff.
struct PlatformAnimationTest : ::testing::Test {
    support::GameTestContext ctx;
    platform::SceneObject* platformObject = nullptr;
    // The tests outlive this object, so it is held by a Ref, which turns false once the object is
    // removed. The flag is its child and must not be touched after that.
    platform::Ref<platform::SceneObject> holder;
    platform::SceneObject* flag = nullptr;
    platform::ParticleSystem* puff = nullptr;
    game::PlatformAnimation* animation = nullptr;

    // The height is set inside the build callback, before a frame runs, so the animation starts
    // from it: 50 gives the drop, 6 the resting height.
    void Build(float y) {
        ctx.Build([this, y](platform::Scene& s) {
            platformObject = coursefixture::BuildPlatform(s, nullptr, "Platform");
            platformObject->localPosition = {0.0f, y, 30.0f};
        });
        holder = platformObject->FindChild("FlagHolder");
        flag = holder->FindChild("Flag");
        puff = platformObject->FindPath("Puff")->GetComponent<platform::ParticleSystem>();
        animation = platformObject->GetComponent<game::PlatformAnimation>();
    }
    float Y() const { return platformObject->position().y; }
};

TEST_F(PlatformAnimationTest, ASpawnedPlatformDropsInFromFiftyWithAnOvershootThenBobs) {
    Build(50.0f);
    float lowest = 50.0f;
    ctx.Frames(1);  // the drop begins at the platform's start
    // The overshoot is over by the last frame, so the lowest point has to be caught along the way.
    for (int i = 0; i < 60; ++i) {
        ctx.Frames(1);
        lowest = std::min(lowest, Y());
    }
    EXPECT_LT(lowest, 6.0f) << "ease-out-elastic overshoots the resting height";
    EXPECT_NEAR(Y(), 6.0f, 0.01f) << "settled within 1 s";
    float low = 100.0f, high = -100.0f;
    for (int i = 0; i < 600; ++i) {
        ctx.Frames(1);
        low = std::min(low, Y());
        high = std::max(high, Y());
    }
    // The bob stays within 0.5 of the resting height 6 over ten seconds.
    EXPECT_GE(low, 5.5f - 1e-4f);
    EXPECT_LE(high, 6.5f + 1e-4f);
}

TEST_F(PlatformAnimationTest, ALandingDropsTheFlagFadesTheTargetAndRemovesTheHolder) {
    Build(6.0f);
    ctx.Frames(1);
    animation->PlayLandAnimation();
    // The checks fall at 0.35, 0.55 and 0.65 s after the landing.
    ctx.Simulate(0.35);
    EXPECT_TRUE(holder) << "the holder goes 0.3 s after it starts to disappear";
    ctx.Simulate(0.2);
    EXPECT_EQ(puff->playCount(), 1) << "the puff plays 0.1 s into the disappearance";
    ctx.Simulate(0.1);
    EXPECT_FALSE(holder);
    auto* fade = platformObject->GetComponentInChildren<game::ScoreSystemAnimation>();
    ctx.Simulate(0.5);
    EXPECT_EQ(fade->aim->color.a, 0.0f);
    EXPECT_TRUE(ctx.Errors().empty());
}

TEST_F(PlatformAnimationTest, TheFlagFallsToNothingWhileSlidingBack) {
    Build(6.0f);
    ctx.Frames(1);
    holder->GetComponent<game::FlagAnimation>()->FallDownFlag();
    ctx.Simulate(0.5);
    EXPECT_EQ(flag->localScale, glm::vec3(0.0f));
    EXPECT_NEAR(flag->localPosition.z, -270.0f, 1e-3f);
}

TEST_F(PlatformAnimationTest, RepeatedLandingsNeverLetAFailureEscape) {
    Build(6.0f);
    ctx.Frames(1);
    animation->PlayLandAnimation();
    // Two frames leave the first landing still running, so the second overlaps it.
    ctx.Frames(2);
    animation->PlayLandAnimation();  // a quick bounce
    ctx.Simulate(1.0);
    ASSERT_FALSE(holder);
    int puffs = puff->playCount();
    auto* fade = platformObject->GetComponentInChildren<game::ScoreSystemAnimation>();
    // Makes the target opaque again; otherwise the zero left by the earlier landings would pass
    // the check below.
    fade->FadeValues(1.0f);
    animation->PlayLandAnimation();  // the flag is gone: only the fade shows
    ctx.Simulate(1.1);
    EXPECT_EQ(fade->aim->color.a, 0.0f);
    EXPECT_EQ(puff->playCount(), puffs);
    EXPECT_TRUE(ctx.Errors().empty());
}

TEST_F(PlatformAnimationTest, TheFlagSwallowsItsOwnFailures) {
    Build(6.0f);
    ctx.Frames(1);
    auto* flagAnimation = holder->GetComponent<game::FlagAnimation>();
    flagAnimation->flag = nullptr;  // as if an earlier landing had removed it
    flagAnimation->particles = nullptr;
    EXPECT_NO_THROW(flagAnimation->FallDownFlag());
    EXPECT_NO_THROW(flagAnimation->Disappear());
    ctx.Simulate(0.5);
    EXPECT_FALSE(holder) << "the holder still goes";
    EXPECT_TRUE(ctx.Errors().empty());
}

}  // namespace
}  // namespace platform_animation_test
