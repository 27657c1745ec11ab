// The bot's watch on the next platform: a slow bob must become readable, and
// what it predicts must match where the platform goes.
#include "autoplay/TargetWatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

namespace target_watch_test {
namespace {

using autoplay::TargetWatch;

constexpr float kFrame = 1.0f / 60.0f;

/// A platform bobbing at `speed` between two heights, kLeg each way, as the
/// scene holds it: a float height near 6 m.
float BobHeight(float speed, double t) {
    const double phase = std::fmod(t, 2.0 * TargetWatch::kLeg);
    const double up = phase < TargetWatch::kLeg ? phase : 2.0 * TargetWatch::kLeg - phase;
    return static_cast<float>(6.0 + speed * up);
}

struct BobCase {
    const char* name;
    float speed;
};

class TargetWatchBob : public ::testing::TestWithParam<BobCase> {};

TEST_P(TargetWatchBob, BecomesReadableAndPredictsTheHeight) {
    const float speed = GetParam().speed;
    TargetWatch watch;
    // A long game's clock: the frames' times are far from zero.
    const double start = 23000.25;
    int readableFrames = 0;
    int checked = 0;
    const int frames = static_cast<int>(4.0 * TargetWatch::kLeg / kFrame);
    for (int i = 0; i < frames; ++i) {
        const double now = start + i * kFrame;
        watch.Observe(glm::vec3(1.0f, BobHeight(speed, now - start), 2898.5f), now, kFrame);
        if (i * kFrame < 2.0 * TargetWatch::kLeg || !watch.Readable(now)) continue;
        ++readableFrames;
        // A shot lands about a second on: the prediction holds to a few millimetres
        // (a bob slower than the watch sees is taken for still).
        const double ahead = 1.0;
        const float expected =
            BobHeight(speed, now + ahead - start) - BobHeight(speed, now - start);
        EXPECT_NEAR(watch.Rise(now, ahead), expected, 0.006f) << "at " << now - start << " s";
        ++checked;
    }
    // Over the last two legs the bot must find moments to shoot, most of the time.
    EXPECT_GT(readableFrames, frames / 4) << "readable in " << readableFrames << " frames";
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, TargetWatchBob,
    ::testing::Values(BobCase{"AtTheStillSpeed", 0.005f}, BobCase{"JustAboveIt", 0.00502f},
                      BobCase{"JustBelowIt", 0.00498f}, BobCase{"HalfOfIt", 0.0025f},
                      BobCase{"Slow", 0.002f}, BobCase{"Usual", 0.15f}),
    [](const ::testing::TestParamInfo<BobCase>& info) { return info.param.name; });

TEST(TargetWatch, ALookFarAheadEndsAtOnceAndWholeBobsAddNothing) {
    // A shot the planner thinks never comes down (a scene with a huge ball) asks
    // for the rise 1e30 s ahead: it must answer, not step through every bob.
    TargetWatch watch;
    const double start = 100.0;
    double now = start;
    for (int i = 0; i < static_cast<int>(3.0 * TargetWatch::kLeg / kFrame); ++i) {
        now = start + i * kFrame;
        watch.Observe(glm::vec3(0.0f, BobHeight(0.15f, now - start), 10.0f), now, kFrame);
    }
    const double period = 2.0 * TargetWatch::kLeg;
    for (double ahead : {0.3, 1.0, 2.5}) {
        EXPECT_NEAR(watch.Rise(now, ahead + 7.0 * period), watch.Rise(now, ahead), 1e-3f) << ahead;
    }
    EXPECT_TRUE(std::isfinite(watch.Rise(now, 1e30)));
    EXPECT_EQ(watch.Rise(now, INFINITY), 0.0f);
    EXPECT_EQ(watch.Rise(now, NAN), 0.0f);
}

TEST(TargetWatch, AStillPlatformIsReadableAfterAMoment) {
    TargetWatch watch;
    double now = 100.0;
    for (int i = 0; i < 60; ++i, now += kFrame)
        watch.Observe(glm::vec3(0.0f, 6.0f, 30.0f), now, kFrame);
    EXPECT_TRUE(watch.Readable(now - kFrame));
    EXPECT_FLOAT_EQ(watch.Rise(now, 1.0), 0.0f);
    EXPECT_FALSE(watch.FallingAt(now, 1.0));
}

}  // namespace
}  // namespace target_watch_test
