#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"
#include "support/GameTestContext.h"

namespace tween_test {
namespace {

using platform::Ease;
using platform::LoopType;
using platform::SceneObject;
using platform::TweenHandle;

struct TweenFixture : ::testing::Test {
    support::GameTestContext ctx;
    SceneObject* mover = nullptr;
    SceneObject* other = nullptr;

    void SetUp() override {
        ctx.Build([this](platform::Scene& s) {
            mover = s.CreateObject("Mover");
            other = s.CreateObject("Other");
        });
    }
    platform::Tweens& tweens() { return ctx.scene().tweens(); }

    /// A tween of a number from 0 to 10 over 1 s (60 frames) whose values land in `value`.
    TweenHandle Ten(float& value, SceneObject* owner = nullptr, float duration = 1.0f) {
        return tweens().Float(owner, 0.0f, 10.0f, duration, [&value](float v) { value = v; });
    }
};

constexpr float kNear = 1e-3f;

TEST_F(TweenFixture, RunsFromStartToTargetAndCompletesOnce) {
    float value = -1.0f;
    int completions = 0;
    TweenHandle h = Ten(value).OnComplete([&] { ++completions; });
    ctx.Frames(30);
    EXPECT_NEAR(value, 5.0f, kNear);
    EXPECT_TRUE(h.IsActive());
    ctx.Frames(30);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
    ctx.Frames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenFixture, EaseAndCurveShapeTheProgress) {
    float eased = 0.0f;
    float curved = 0.0f;
    Ten(eased).SetEase(Ease::OutQuad);
    // Up to the target at half time and back down: the curve, not the ease, rules.
    platform::AnimationCurve there({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    Ten(curved).SetEase(Ease::InQuad).SetCurve(there);
    ctx.Frames(30);
    EXPECT_NEAR(eased, 7.5f, kNear);
    EXPECT_NEAR(curved, 10.0f, kNear);
    ctx.Frames(30);
    EXPECT_FLOAT_EQ(eased, 10.0f);
    EXPECT_NEAR(curved, 0.0f, kNear);
}

TEST_F(TweenFixture, DelayPostponesTheStartAndTheStartValueIsReadThen) {
    int begins = 0;
    std::vector<float> progress;
    tweens()
        .Run(
            mover, 1.0f, [&] { ++begins; }, [&](float p) { progress.push_back(p); })
        .SetDelay(0.5f);
    mover->localPosition.y = 1.0f;
    tweens().LocalMoveY(*mover, 3.0f, 1.0f).SetDelay(0.5f);
    ctx.Frames(29);
    EXPECT_EQ(begins, 0);
    EXPECT_TRUE(progress.empty());
    mover->localPosition.y = 2.0f;  // moved during the delay: the tween starts from here
    ctx.Frames(1);
    EXPECT_EQ(begins, 1);
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_NEAR(progress[0], 0.0f, kNear);
    ctx.Frames(30);
    EXPECT_EQ(begins, 1);
    EXPECT_NEAR(mover->localPosition.y, 2.5f, kNear);
    ctx.Frames(30);
    EXPECT_FLOAT_EQ(mover->localPosition.y, 3.0f);
}

TEST_F(TweenFixture, LoopsRestartOrPingPong) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        int frames;
        float expected;
        bool active;
    };
    const Case cases[] = {
        {"restart, second cycle", 2, LoopType::Restart, 90, 5.0f, true},
        {"restart, done", 2, LoopType::Restart, 130, 10.0f, false},
        {"ping-pong, going back", 2, LoopType::PingPong, 75, 7.5f, true},
        {"ping-pong, back home", 2, LoopType::PingPong, 130, 0.0f, false},
        {"ping-pong, odd count ends at the target", 3, LoopType::PingPong, 190, 10.0f, false},
        {"ping-pong for ever, third cycle", -1, LoopType::PingPong, 150, 5.0f, true},
        {"ping-pong for ever, fourth cycle", -1, LoopType::PingPong, 225, 2.5f, true},
        {"restart for ever, long after", -1, LoopType::Restart, 6015, 2.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::GameTestContext local;
        local.BuildEmpty();
        float value = -1.0f;
        int completions = 0;
        TweenHandle h = local.scene()
                            .tweens()
                            .Float(nullptr, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
                            .SetLoops(c.loops, c.type)
                            .OnComplete([&] { ++completions; });
        local.Frames(c.frames);
        EXPECT_NEAR(value, c.expected, 0.01f);
        EXPECT_EQ(h.IsActive(), c.active);
        EXPECT_EQ(completions, c.active ? 0 : 1);
    }
}

TEST_F(TweenFixture, UpdateCallbackFollowsEveryApply) {
    float value = 0.0f;
    std::vector<float> seen;
    Ten(value, nullptr, 0.1f).OnUpdate([&] { seen.push_back(value); });
    ctx.Frames(10);
    // Six frames of 1/60 s cover 0.1 s; nothing after the end.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_NEAR(seen.front(), 10.0f / 6.0f, kNear);
    EXPECT_FLOAT_EQ(seen.back(), 10.0f);
}

TEST_F(TweenFixture, ZeroDurationTweenSnapsAtItsDelay) {
    float value = -1.0f;
    int completions = 0;
    Ten(value, nullptr, 0.0f).SetDelay(0.5f).OnComplete([&] { ++completions; });
    ctx.Frames(29);
    EXPECT_EQ(value, -1.0f);
    ctx.Frames(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    ctx.Frames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, TweenMadeWhileAdvancingStartsOnTheNextFrame) {
    float first = 0.0f;
    std::vector<float> second;
    Ten(first, nullptr, 0.5f).OnComplete([&] {
        tweens().Float(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { second.push_back(v); });
    });
    ctx.Frames(30);
    EXPECT_FLOAT_EQ(first, 10.0f);
    EXPECT_TRUE(second.empty());
    ctx.Frames(1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0], 1.0f / 60.0f, kNear);
}

TEST_F(TweenFixture, KillStopsByHandleByOwnerOrAll) {
    float a1 = 0, a2 = 0, b = 0, free = 0;
    int completions = 0;
    Ten(a1, mover).OnComplete([&] { ++completions; });
    Ten(a2, mover);
    Ten(b, other);
    TweenHandle freeHandle = Ten(free);
    ctx.Frames(6);
    tweens().Kill(mover);
    freeHandle.Kill();
    EXPECT_EQ(tweens().ActiveCount(), 1u);
    ctx.Frames(6);
    EXPECT_NEAR(a1, 1.0f, kNear);
    EXPECT_NEAR(a2, 1.0f, kNear);
    EXPECT_NEAR(free, 1.0f, kNear);
    EXPECT_NEAR(b, 2.0f, kNear);
    EXPECT_EQ(completions, 0) << "a killed tween does not complete";
    tweens().KillAll();
    ctx.Frames(6);
    EXPECT_NEAR(b, 2.0f, kNear);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
    // A dead handle takes setters quietly.
    freeHandle.SetDelay(1.0f).SetLoops(3).OnComplete([] {}).Kill();
    EXPECT_FALSE(freeHandle.IsActive());
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(TweenFixture, TweenOfADestroyedObjectEnds) {
    TweenHandle move = tweens().MoveY(*mover, 5.0f, 1.0f);
    int updates = 0;
    TweenHandle run = tweens().Run(other, 1.0f, nullptr, [&](float) { ++updates; });
    ctx.Frames(3);
    ctx.scene().Destroy(mover);
    ctx.scene().Destroy(other);
    ctx.Frames(1);  // still alive through this frame's tweens
    EXPECT_EQ(updates, 4);
    ctx.Frames(10);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(run.IsActive());
    EXPECT_EQ(updates, 4);
    EXPECT_TRUE(ctx.Errors().empty());
}

TEST_F(TweenFixture, TweenNeverReachesThroughToAGoneObject) {
    // A runner the scene does not know: nobody kills its tweens when the object
    // goes, so the tween itself must notice.
    platform::Tweens own(ctx.log());
    int touched = 0;
    own.Run(mover, 1.0f, nullptr, [&](float) { ++touched; });
    TweenHandle scale = own.Scale(*mover, 2.0f, 1.0f);
    own.Advance(0.1f);
    ctx.scene().DestroyImmediate(mover);
    own.Advance(0.1f);
    EXPECT_EQ(touched, 1);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(own.ActiveCount(), 0u);
    EXPECT_TRUE(ctx.Errors().empty());
}

TEST_F(TweenFixture, FailingCallbackIsLoggedAndEndsOnlyItsTween) {
    struct Case {
        const char* hook;
        bool bound;
    };
    const Case cases[] = {
        {"begin", true}, {"update", false}, {"OnUpdate", true}, {"OnComplete", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        support::GameTestContext local;
        local.ExpectErrorLog(std::string("(") + c.hook + "): kaboom");
        SceneObject* owner = nullptr;
        local.Build([&](platform::Scene& s) { owner = s.CreateObject("Bomb"); });
        auto& tw = local.scene().tweens();
        std::string hook = c.hook;
        auto boom = [] { throw std::runtime_error("kaboom"); };
        auto maybe = [hook, boom](const char* here) {
            return [hook, boom, here] {
                if (hook == here) boom();
            };
        };
        int updates = 0;
        TweenHandle bad = tw.Run(c.bound ? owner : nullptr, 0.1f, maybe("begin"),
                                 [hook, boom, &updates](float) {
                                     ++updates;
                                     if (hook == "update") boom();
                                 })
                              .OnUpdate(maybe("OnUpdate"))
                              .OnComplete(maybe("OnComplete"));
        float good = 0.0f;
        tw.Float(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { good = v; });
        local.Frames(20);
        EXPECT_FALSE(bad.IsActive());
        EXPECT_NEAR(good, 1.0f / 3.0f, kNear);
        ASSERT_EQ(local.Errors().size(), 1u);
        const std::string line = local.Errors()[0];
        EXPECT_NE(line.find(c.bound ? "/Bomb" : "free tween"), std::string::npos) << line;
        EXPECT_NE(line.find("kaboom"), std::string::npos) << line;
        EXPECT_NE(line.find(c.hook), std::string::npos) << line;
        // A tween that failed stops updating at once.
        EXPECT_EQ(updates, hook == "begin" ? 0 : hook == "OnComplete" ? 6 : 1);
    }
}

TEST_F(TweenFixture, TransformTweensReachTheirTargets) {
    SceneObject* parent = nullptr;
    SceneObject* child = nullptr;
    SceneObject* flat = nullptr;
    support::GameTestContext local;
    local.Build([&](platform::Scene& s) {
        parent = s.CreateObject("Parent");
        parent->localPosition = {0.0f, 10.0f, 0.0f};
        child = s.CreateObject("Child", parent);
        child->localPosition = {1.0f, 2.0f, 3.0f};
        child->localRotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));
        flat = s.CreateObject("Flat");
    });
    auto& tw = local.scene().tweens();
    tw.MoveY(*child, 20.0f, 1.0f);  // world y, so local y 10
    tw.LocalMoveZ(*child, 7.0f, 1.0f);
    tw.Scale(*child, 3.0f, 1.0f);
    tw.ScaleY(*flat, 0.5f, 1.0f);
    tw.RotateZ(*child, 90.0f, 1.0f);
    tw.LocalMove(*parent, {4.0f, 10.0f, 0.0f}, 1.0f);
    local.Frames(30);
    EXPECT_NEAR(child->localPosition.z, 5.0f, kNear);
    EXPECT_NEAR(glm::degrees(glm::roll(child->localRotation)), 60.0f, 0.01f);
    EXPECT_NEAR(child->localScale.x, 2.0f, kNear);
    local.Frames(30);
    EXPECT_NEAR(child->position().y, 20.0f, 0.01f);
    EXPECT_NEAR(child->localPosition.x, 1.0f, kNear) << "MoveY leaves x alone";
    EXPECT_NEAR(child->localPosition.z, 7.0f, kNear);
    EXPECT_EQ(child->localScale, glm::vec3(3.0f));
    EXPECT_EQ(flat->localScale, glm::vec3(1.0f, 0.5f, 1.0f));
    EXPECT_EQ(parent->localPosition, glm::vec3(4.0f, 10.0f, 0.0f));
    EXPECT_NEAR(glm::degrees(glm::roll(child->localRotation)), 90.0f, 0.01f);
}

TEST_F(TweenFixture, RotateZSpinsByTheAngleAndKeepsOtherTurns) {
    const glm::vec3 x(1, 0, 0), z(0, 0, 1);
    mover->localRotation = glm::angleAxis(glm::radians(20.0f), x);
    float turnedAt = 0.0f;
    tweens().RotateZ(*mover, 720.0f, 2.0f).OnUpdate([&] { turnedAt += 1.0f; });
    ctx.Frames(30);  // a quarter of the way: 180 degrees
    glm::quat expected =
        glm::angleAxis(glm::radians(180.0f), z) * glm::angleAxis(glm::radians(20.0f), x);
    EXPECT_NEAR(std::fabs(glm::dot(mover->localRotation, expected)), 1.0f, 1e-4f);
    ctx.Frames(90);
    expected = glm::angleAxis(glm::radians(720.0f), z) * glm::angleAxis(glm::radians(20.0f), x);
    EXPECT_NEAR(std::fabs(glm::dot(mover->localRotation, expected)), 1.0f, 1e-4f);
    EXPECT_EQ(turnedAt, 120.0f);
}

TEST_F(TweenFixture, DelayedPingPongRunsItsWholeTimelineTheSameEachTime) {
    auto trace = [] {
        support::GameTestContext local;
        local.BuildEmpty();
        std::vector<float> values;
        local.scene()
            .tweens()
            .Float(nullptr, -3.0f, 8.0f, 0.7f, [&](float v) { values.push_back(v); })
            .SetEase(Ease::InOutElastic)
            .SetLoops(3, LoopType::PingPong)
            .SetDelay(0.25f);
        local.Frames(200);
        return values;
    };
    std::vector<float> first = trace();
    EXPECT_EQ(first.size(), 127u);  // 2.1 s of cycles after 0.25 s of delay
    EXPECT_EQ(first, trace());
}

/// Whether two rotations turn things the same way (q and -q are one turn).
bool SameTurn(const glm::quat& a, const glm::quat& b) {
    return std::fabs(glm::dot(a, b)) > 1.0f - 1e-4f;
}

TEST_F(TweenFixture, RotateXAndYDriveTheAngleAboutTheirAxisAndKeepTheRest) {
    struct Case {
        const char* name;
        glm::vec3 axis;
        glm::vec3 other;
        float startDegrees;
        float target;
    };
    const Case cases[] = {
        {"y from 0 to 3000", {0, 1, 0}, {1, 0, 0}, 0.0f, 3000.0f},
        {"y from 40 back to -20", {0, 1, 0}, {0, 0, 1}, 40.0f, -20.0f},
        {"x from 0 to 700", {1, 0, 0}, {0, 0, 1}, 0.0f, 700.0f},
        {"x from -30 to 90", {1, 0, 0}, {0, 1, 0}, -30.0f, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::GameTestContext local;
        SceneObject* spun = nullptr;
        local.Build([&](platform::Scene& s) { spun = s.CreateObject("Spun"); });
        const glm::quat tilt = glm::angleAxis(glm::radians(15.0f), c.other);
        spun->localRotation = glm::angleAxis(glm::radians(c.startDegrees), c.axis) * tilt;
        auto& tw = local.scene().tweens();
        if (c.axis.x > 0.0f)
            tw.RotateX(*spun, c.target, 2.0f);
        else
            tw.RotateY(*spun, c.target, 2.0f);
        local.Frames(1);  // begins: no jump on the first step
        const float firstStep = c.startDegrees + (c.target - c.startDegrees) / 120.0f;
        EXPECT_TRUE(
            SameTurn(spun->localRotation, glm::angleAxis(glm::radians(firstStep), c.axis) * tilt));
        local.Frames(59);  // half way
        const float half = 0.5f * (c.startDegrees + c.target);
        EXPECT_TRUE(
            SameTurn(spun->localRotation, glm::angleAxis(glm::radians(half), c.axis) * tilt));
        local.Frames(60);
        EXPECT_TRUE(
            SameTurn(spun->localRotation, glm::angleAxis(glm::radians(c.target), c.axis) * tilt));
    }
}

TEST_F(TweenFixture, RotateByTurnsFurtherAboutTheObjectsOwnAxis) {
    const glm::quat start = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    mover->localRotation = start;
    tweens().RotateBy(*mover, {2, 0, 0}, 700.0f, 2.0f);  // the axis need not be unit
    ctx.Frames(60);
    EXPECT_TRUE(SameTurn(mover->localRotation,
                         start * glm::angleAxis(glm::radians(350.0f), glm::vec3(1, 0, 0))));
    ctx.Frames(60);
    EXPECT_TRUE(SameTurn(mover->localRotation,
                         start * glm::angleAxis(glm::radians(700.0f), glm::vec3(1, 0, 0))));
    // A second turn starts from where the first one ended.
    tweens().RotateBy(*mover, {1, 0, 0}, 20.0f, 1.0f);
    ctx.Frames(61);
    EXPECT_TRUE(SameTurn(mover->localRotation,
                         start * glm::angleAxis(glm::radians(720.0f), glm::vec3(1, 0, 0))));
}

TEST_F(TweenFixture, AThrowThatIsNoStdExceptionEndsOnlyItsTweenToo) {
    ctx.ExpectErrorLog("tween of /Mover (update): unknown exception");
    TweenHandle bad = tweens().Run(
        mover, 0.5f, [] {}, [](float) { throw 7; });
    float good = 0.0f;
    Ten(good, other);
    ctx.Frames(30);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_NEAR(good, 5.0f, kNear);
    ASSERT_EQ(ctx.Errors().size(), 1u);
    EXPECT_NE(ctx.Errors()[0].find("/Mover (update): unknown exception"), std::string::npos)
        << ctx.Errors()[0];
}

}  // namespace
}  // namespace tween_test
