/*
 * Checks the component that hangs the current stick's model under a pivot and turns that pivot for
 * the swing. A stick change goes through the shared holder, which the animation listens to, and
 * the tests read the outcome on the pivot: its child for the model, its local rotation for the
 * angle. The angle answers at once, while the model is read only after a frame has run. At rest
 * the pivot stands at 120 degrees, and a full swing takes it to -70.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/collection/StickFixture.h"
#include "game/shot/GolfStickAnimation.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace golf_stick_animation_test {
namespace {

struct GolfStickAnimationTest : ::testing::Test {
    support::GameTestContext ctx;
    stickfixture::Sticks sticks;
    game::GolfStickAnimation* animation = nullptr;
    platform::SceneObject* pivot = nullptr;

    void SetUp() override {
        ctx.Build([this](platform::Scene& s) {
            sticks.Add(s);
            pivot = s.CreateObject("StickPivot");
            pivot->localPosition = {0.4f, 0.2f, -0.6f};
            animation = s.CreateObject("Swing")->AddComponent<game::GolfStickAnimation>();
            animation->stick = pivot;
        });
        ctx.Frames(1);
    }
    /// The pivot's angle about its local x axis, in degrees.
    float PivotAngle() const {
        // A turn by a about x has q.x = sin(a/2) and q.w = cos(a/2), so 120 degrees gives 0.866
        // and 0.5, atan2 yields 60 and doubling restores 120. Any y or z part is ignored, so the
        // result holds only for a pure x turn.
        const glm::quat q = pivot->localRotation;
        return glm::degrees(2.0f * std::atan2(q.x, q.w));
    }
    void ExpectModelOf(size_t stick) const {
        ASSERT_EQ(pivot->ChildCount(), 1u);
        const platform::SceneObject* model = pivot->Child(0);
        EXPECT_EQ(model->name(), sticks.items[stick]->Stick().name());
        // The pivot stands away from the origin, so a model placed by world position instead of
        // relative to the pivot would fail here.
        const glm::vec3 expected = sticks.items[stick]->StickSettings().stickPosition;
        EXPECT_NEAR(glm::length(model->localPosition - expected), 0.0f, 1e-5f);
        EXPECT_NEAR(PivotAngle(), 120.0f, 1e-3f);
    }
};

TEST_F(GolfStickAnimationTest, ShowsTheFirstStickWhenNoneWasEverSelected) {
    ExpectModelOf(0);
}

TEST_F(GolfStickAnimationTest, AStickChangeRebuildsTheModelAndRestsThePivot) {
    animation->SetRotate(-40.0f);
    sticks.holder->SetCurrentStick(game::GolfSticksName::Medium);
    // No frame has run yet: the change itself must undo the -40 degrees.
    EXPECT_NEAR(PivotAngle(), 120.0f, 1e-3f);
    ctx.Frames(1);
    ExpectModelOf(1);
}

TEST_F(GolfStickAnimationTest, OfTwoChangesInOneFrameOnlyTheLastModelRemains) {
    sticks.holder->SetCurrentStick(game::GolfSticksName::Medium);
    // With no frame between the changes, the single child expected below proves that neither the
    // first stick's model nor the Medium one is left behind.
    sticks.holder->SetCurrentStick(game::GolfSticksName::Ultra);
    ctx.Frames(1);
    ExpectModelOf(2);
}

TEST_F(GolfStickAnimationTest, SetRotateTurnsThePivotAboutItsLocalX) {
    for (float angle : {120.0f, 0.0f, -70.0f, 45.5f}) {
        animation->SetRotate(angle);
        EXPECT_NEAR(PivotAngle(), angle, 1e-3f);
        // PivotAngle can't see a tilt about y or z; an unmoved x axis rules one out.
        const glm::vec3 axisX = pivot->localRotation * glm::vec3(1, 0, 0);
        EXPECT_NEAR(glm::length(axisX - glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    }
}

TEST_F(GolfStickAnimationTest, StopsListeningWhenDestroyed) {
    // Compared with the count before, so other listeners on the holder don't matter.
    const size_t before = sticks.holder->StickChange.Count();
    ctx.scene().Destroy(&animation->object());
    ctx.Frames(1);
    EXPECT_EQ(sticks.holder->StickChange.Count(), before - 1);
}

TEST_F(GolfStickAnimationTest, TheSwingFollowsItsCurveThenSnapsBackToRest) {
    // Eight tenths of the way at half time: a curve, not the linear default.
    animation->curve = platform::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.8f, 0, 0}, {1, 1, 0, 0}});
    animation->Animate();
    struct Step {
        double at;  // seconds since the swing began
        float angle;
    };
    double now = 0.0;
    // The swing spans 190 degrees, from 120 to -70, so at 0.8 of the curve the angle is 120 - 152
    // = -32. The end pose must still hold at 1.3 s and be gone by 1.45 s.
    for (Step s : {Step{0.5, 120.0f - 190.0f * 0.8f}, Step{1.0, -70.0f}, Step{1.3, -70.0f},
                   Step{1.45, 120.0f}}) {
        // Simulate takes a duration, not a point in time, hence the difference from the previous
        // step.
        ctx.Simulate(s.at - now);
        now = s.at;
        EXPECT_NEAR(PivotAngle(), s.angle, 1.0f) << "at " << s.at << " s";
    }
}

}  // namespace
}  // namespace golf_stick_animation_test
