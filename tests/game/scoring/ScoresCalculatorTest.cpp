#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/course/CourseFixture.h"
#include "game/scoring/EndlessScoreCalculator.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace scores_calculator_test {
namespace {

using coursefixture::Course;

struct ScoresCalculatorTest : ::testing::Test {
    support::GameTestContext ctx;
    Course course;
    int booked = 0;

    void SetUp() override {
        ctx.Build([this](platform::Scene& s) { course.Add(s, {}); });
        ctx.Frames(1);
        course.scores->UpdateScores.Add([this] { ++booked; });
    }
    game::ScoresCalculator& scores() { return *course.scores; }
    std::string LandingText() { return course.presenter->textBox->text; }
    // Valid only after StartEndlessGame. The cast to a reference throws std::bad_cast if another
    // kind of policy is in place.
    game::EndlessScoreCalculator& Endless() {
        return dynamic_cast<game::EndlessScoreCalculator&>(*scores().BaseScoreCalculator());
    }
};

TEST_F(ScoresCalculatorTest, StoryCreditsThePointsTimesTheRiskyJumpFactor) {
    struct Case {
        int k;
        int r;
        int credited;
        const char* text;
    };
    const Case cases[] = {
        {1, 100, 100, "100"},
        {2, 50, 200, "50 * 4"},
        {3, 1, 6, "1 * 6"},
        {0, 30, 0, "30 * 0"},  // back on the take-off platform: nothing, but still shown
    };
    scores().StartLevelGame();
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k = " << c.k << ", r = " << c.r);
        int before = booked;
        scores().AddScore(c.r, c.k);
        total += c.credited;
        EXPECT_EQ(scores().AllScores(), total);
        EXPECT_EQ(LandingText(), c.text);
        EXPECT_EQ(booked, before + 1);
    }
}

TEST_F(ScoresCalculatorTest, AScoreBeforeAnyGameStartsIsAFaultNotACrash) {
    // The exception must come before anything is booked, so the total stays 0 and no listener is
    // told.
    EXPECT_THROW(scores().AddScore(100, 1), std::logic_error);
    EXPECT_EQ(scores().AllScores(), 0);
    EXPECT_EQ(booked, 0);
}

TEST_F(ScoresCalculatorTest, EndlessFeedsTheCreditedPointsToTheMultiplier) {
    scores().StartEndlessGame();
    scores().AddScore(100, 2);  // the multiplier is 1: as in story, 400 credited
    EXPECT_EQ(scores().AllScores(), 400);
    EXPECT_EQ(LandingText(), "100 * 4");
    EXPECT_TRUE(ctx.log().Contains("score = 400 All = 100")) << "the multiplier got c, not r";
    EXPECT_EQ(Endless().PointsToIncreaseMultiplier(), 194) << "three rises";

    scores().AddScore(100, 1);  // now 100 points are worth 189
    EXPECT_EQ(LandingText(), "189");
    EXPECT_EQ(scores().AllScores(), 589);
}

TEST_F(ScoresCalculatorTest, OnlyMultiplierListenersAddedBeforeTheGameStartsAreHeard) {
    int early = 0;
    int late = 0;
    scores().UpdateMultiplier.Add([&] { ++early; });
    scores().StartEndlessGame();
    scores().UpdateMultiplier.Add([&] { ++late; });
    scores().AddScore(100, 1);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
}

TEST_F(ScoresCalculatorTest, EachPhysicsStepRunsThePolicysClockWhileActive) {
    scores().StartEndlessGame();
    scores().AddScore(100, 1);  // level 1: C = 63, V = 0.5 + 0.045
    // Steps are counted from the engine instead of assumed from the half second. The drain is per
    // step: 25 steps, for example, would leave 63 - 13.625 = 49.375.
    long long steps = ctx.engine().time().fixedStepCount;
    ctx.Simulate(0.5);
    long long ran = ctx.engine().time().fixedStepCount - steps;
    ASSERT_GT(ran, 0);
    EXPECT_NEAR(Endless().CurrentPointsToIncrease(), 63.0f - 0.545f * static_cast<float>(ran),
                1e-3f);

    // The hub drives the policy's clock, so deactivating its object freezes the progress although
    // time still runs.
    course.scores->object().SetActive(false);
    float held = Endless().CurrentPointsToIncrease();
    ctx.Simulate(0.5);
    EXPECT_EQ(Endless().CurrentPointsToIncrease(), held);
}

}  // namespace
}  // namespace scores_calculator_test
