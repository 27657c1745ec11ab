#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"

namespace ease_test {
namespace {

using platform::Ease;
using platform::Evaluate;

struct NamedEase {
    const char* name;
    Ease ease;
};

const std::vector<NamedEase> kAll = {
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
    {"Shake", Ease::Shake},
    {"Punch", Ease::Punch},
};

bool Returns(Ease e) {
    return e == Ease::Shake || e == Ease::Punch;
}

// The largest value a curve reaches over [from, to], sampled finely.
float PeakOver(Ease e, float from, float to, float* at = nullptr) {
    float best = -1e9f;
    for (float t = from; t <= to; t += 1e-4f) {
        float v = Evaluate(e, t);
        if (v > best) {
            best = v;
            if (at) *at = t;
        }
    }
    return best;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneOrBackAtZero) {
    for (const auto& [name, ease] : kAll) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), Returns(ease) ? 0.0f : 1.0f);
        // Outside [0, 1] the curve holds its end points.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), Evaluate(ease, 1.0f));
    }
}

TEST(Ease, EveryCurveIsContinuous) {
    // Seams between pieces (bounce arcs, the halves of in-out) must meet; the
    // steepest curves move well under 0.1 per thousandth.
    for (const auto& [name, ease] : kAll) {
        SCOPED_TRACE(name);
        float last = Evaluate(ease, 0.0f);
        for (int i = 1; i <= 1000; ++i) {
            float v = Evaluate(ease, i / 1000.0f);
            ASSERT_LT(std::fabs(v - last), 0.1f) << "at t = " << i / 1000.0f;
            last = v;
        }
    }
}

TEST(Ease, InOutCurvesPassHalfwayAtTheMiddle) {
    for (const auto& [name, ease] : kAll) {
        if (std::string(name).rfind("InOut", 0) != 0) continue;
        SCOPED_TRACE(name);
        EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 1.0f / 32.0f}, {Ease::InCirc, 0.6f, 0.2f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    // Back dips about 10% below the start before it goes.
    float low = 1.0f;
    for (float t = 0.0f; t <= 1.0f; t += 1e-4f) low = std::min(low, Evaluate(Ease::InBack, t));
    EXPECT_NEAR(low, -0.1f, 0.002f);
    EXPECT_GT(PeakOver(Ease::OutBack, 0.0f, 1.0f), 1.09f);
    EXPECT_GT(PeakOver(Ease::OutElastic, 0.0f, 1.0f), 1.1f);
}

TEST(Ease, PunchHitsTheTargetEarlyThenSettlesBack) {
    float at = 0.0f;
    float peak = PeakOver(Ease::Punch, 0.0f, 0.3f, &at);
    EXPECT_NEAR(peak, 1.0f, 0.01f);
    EXPECT_LT(at, 0.15f);
    // The swings die away: the last fifth stays small.
    for (float t = 0.8f; t <= 1.0f; t += 1e-3f)
        EXPECT_LT(std::fabs(Evaluate(Ease::Punch, t)), 0.05f);
    EXPECT_LT(PeakOver(Ease::Punch, 0.3f, 1.0f), 0.7f);
}

TEST(Ease, ShakeJittersAboutTheStartWithinOne) {
    float low = 0.0f;
    float high = 0.0f;
    for (float t = 0.0f; t <= 1.0f; t += 1e-4f) {
        float v = Evaluate(Ease::Shake, t);
        low = std::min(low, v);
        high = std::max(high, v);
        ASSERT_LE(std::fabs(v), 1.0f - t + 1e-5f) << "the shake fades out, at t = " << t;
    }
    EXPECT_LT(low, -0.3f);
    EXPECT_GT(high, 0.3f);
}

TEST(Ease, ParsesEveryNameAndRejectsOthers) {
    for (const auto& [name, ease] : kAll) {
        Ease parsed = Ease::Linear;
        EXPECT_TRUE(platform::ParseEase(name, parsed)) << name;
        EXPECT_EQ(parsed, ease) << name;
    }
    Ease untouched = Ease::OutBounce;
    for (const char* bad : {"", "outElastic", "EaseOutElastic", "Out Elastic", "Bounce"}) {
        EXPECT_FALSE(platform::ParseEase(bad, untouched)) << bad;
        EXPECT_EQ(untouched, Ease::OutBounce);
    }
}

}  // namespace
}  // namespace ease_test
