#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceRunner.h"
#include "support/GameTestContext.h"

namespace sequence_test {
namespace {

using platform::Sequence;

class Runner : public platform::Component {
public:
    SKYPUTT_COMPONENT(Runner)
    std::vector<std::string> log;
    bool flag = false;

    Sequence Waits() {
        log.push_back("begin@" + std::to_string(Frame()));
        co_await platform::WaitSeconds(0.5);
        log.push_back("seconds@" + std::to_string(Frame()));
        co_await platform::NextFrame();
        log.push_back("next@" + std::to_string(Frame()));
        co_await platform::WaitUntil([this] { return flag; });
        log.push_back("until@" + std::to_string(Frame()));
    }
    Sequence Forever() {
        for (;;) {
            log.push_back("tick");
            co_await platform::NextFrame();
        }
    }
    Sequence Short() {
        co_await platform::WaitSeconds(0.2);
        log.push_back("short done");
    }
    Sequence Outer() {
        auto inner = StartSequence(Short());
        co_await inner;
        log.push_back("outer after inner");
    }
    Sequence Failing() {
        co_await platform::NextFrame();
        throw std::runtime_error("missing key");
    }
    /// Fails on its second frame, in its body or in what it waits for.
    Sequence FailingWith(bool inPredicate, bool standard) {
        co_await platform::NextFrame();
        auto fail = [standard] {
            if (standard) throw std::runtime_error("missing key");
            throw 42;  // not a std::exception
        };
        if (!inPredicate) fail();
        co_await platform::WaitUntil([fail]() -> bool {
            fail();
            return true;
        });
        log.push_back("never");
    }
    long long Frame() { return time().frameCount; }
};

struct SequenceFixture : ::testing::Test {
    support::GameTestContext ctx;
    Runner* runner = nullptr;
    void SetUp() override {
        ctx.Build(
            [this](platform::Scene& s) { runner = s.CreateObject("R")->AddComponent<Runner>(); });
        ctx.Frames(1);
    }
};

TEST_F(SequenceFixture, WaitsForSecondsNextFrameAndAConditionTestedOncePerFrame) {
    runner->StartSequence(runner->Waits());  // frame 1
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin@1"}));
    ctx.Simulate(0.5);  // 30 frames of 1/60
    ASSERT_EQ(runner->log.size(), 2u);
    EXPECT_EQ(runner->log[1], "seconds@30");
    ctx.Frames(1);
    EXPECT_EQ(runner->log.back(), "next@31");
    ctx.Frames(5);
    EXPECT_EQ(runner->log.size(), 3u);
    runner->flag = true;
    ctx.Frames(1);
    EXPECT_EQ(runner->log.back(), "until@37");
}

TEST_F(SequenceFixture, WaitsForAnotherSequence) {
    runner->StartSequence(runner->Outer());
    ctx.Simulate(0.3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"short done", "outer after inner"}));
}

TEST_F(SequenceFixture, StopByHandleEndsItAndStoppingTwiceIsHarmless) {
    auto handle = runner->StartSequence(runner->Forever());
    ctx.Frames(2);
    EXPECT_TRUE(handle.IsRunning());
    handle.Stop();
    handle.Stop();
    size_t ticks = runner->log.size();
    ctx.Frames(3);
    EXPECT_EQ(runner->log.size(), ticks);
    EXPECT_FALSE(handle.IsRunning());
    platform::SequenceHandle inert;
    inert.Stop();
    EXPECT_FALSE(inert.IsRunning());
}

TEST_F(SequenceFixture, SequencesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
    auto a = runner->StartSequence(runner->Forever());
    runner->object().SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    runner->object().SetActive(true);
    auto b = runner->StartSequence(runner->Forever());
    ctx.scene().Destroy(&runner->object());
    ctx.Frames(1);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(ctx.scene().sequences().RunningCount(), 0u);
    ctx.Frames(2);  // nothing resumes on freed memory
}

TEST_F(SequenceFixture, AFailureInASequenceIsLoggedAndEndsOnlyThatSequence) {
    ctx.ExpectErrorLog("Runner: missing key");
    auto bad = runner->StartSequence(runner->Failing());
    auto good = runner->StartSequence(runner->Forever());
    ctx.Frames(2);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    auto errors = ctx.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Runner: missing key"), std::string::npos);
}

TEST_F(SequenceFixture, AnyThrowInABodyOrAWaitEndsThatSequenceAndTheFrameGoesOn) {
    struct Case {
        const char* what;
        bool inPredicate;
        bool standard;
        const char* logged;
    };
    const Case cases[] = {
        {"body, std::exception", false, true, "Runner: missing key"},
        {"body, anything else", false, false, "Runner: unknown failure"},
        {"wait, std::exception", true, true, "Runner: missing key"},
        {"wait, anything else", true, false, "Runner: unknown failure"},
    };
    ctx.ExpectErrorLog("Runner: missing key");
    ctx.ExpectErrorLog("Runner: unknown failure");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = ctx.Errors().size();
        runner->log.clear();
        auto good = runner->StartSequence(runner->Forever());
        auto bad = runner->StartSequence(runner->FailingWith(c.inPredicate, c.standard));
        ctx.Frames(3);
        EXPECT_FALSE(bad.IsRunning());
        EXPECT_TRUE(good.IsRunning());
        EXPECT_EQ(std::count(runner->log.begin(), runner->log.end(), "tick"), 3)
            << "the other sequence ran on every frame";
        EXPECT_EQ(std::count(runner->log.begin(), runner->log.end(), "never"), 0);
        auto errors = ctx.Errors();
        ASSERT_EQ(errors.size(), before + 1);
        EXPECT_NE(errors.back().find(c.logged), std::string::npos) << errors.back();
        good.Stop();
    }
}

TEST_F(SequenceFixture, CannotStartOnAnInactiveObject) {
    runner->object().SetActive(false);
    EXPECT_THROW(runner->StartSequence(runner->Forever()), std::runtime_error);
}

TEST(SequenceClock, EachSequenceWaitsOnItsOwnScenesClock) {
    // Two games side by side, far apart in time: each one's waits count on its own clock,
    // whichever of them ran last.
    support::GameTestContext early, late;
    Runner* a = nullptr;
    Runner* b = nullptr;
    early.Build([&](platform::Scene& s) { a = s.CreateObject("A")->AddComponent<Runner>(); });
    late.Build([&](platform::Scene& s) { b = s.CreateObject("B")->AddComponent<Runner>(); });
    late.Simulate(100.0);
    a->StartSequence(a->Short());  // 0.2 s from now on each clock
    b->StartSequence(b->Short());
    late.Frames(6);  // 0.1 s on the late clock only
    early.Frames(13);
    EXPECT_EQ(a->log, (std::vector<std::string>{"short done"}));
    EXPECT_TRUE(b->log.empty()) << "the late game has run 0.1 s of its 0.2 s";
    late.Frames(7);
    EXPECT_EQ(b->log, (std::vector<std::string>{"short done"}));
}

}  // namespace
}  // namespace sequence_test
