#include "app/window/FrameClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frame_clock_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Case {
    std::string name;
    std::vector<double> shownAt;  // wall seconds of each shown frame
    std::vector<int> expected;    // game frames each one runs
};

TEST(FrameClock, EachShownFrameRunsTheGameFramesTheWallClockMovedOn) {
    const Case cases[] = {
        {"60 Hz: one each", {0.0, kFrame, 2 * kFrame, 3 * kFrame}, {1, 1, 1, 1}},
        {"30 Hz: two each", {0.0, 2 * kFrame, 4 * kFrame, 6 * kFrame}, {1, 2, 2, 2}},
        {"120 Hz: every other",
         {0.0, kFrame / 2, kFrame, 1.5 * kFrame, 2 * kFrame},
         {1, 0, 1, 0, 1}},
        {"jitter evens out", {0.0, 0.013, 0.035, 0.05, 0.0668}, {1, 0, 2, 1, 1}},
        {"a stall runs at most four, then drops the rest", {0.0, 1.0, 1.0 + kFrame}, {1, 4, 1}},
        {"a clock that steps back runs none", {1.0, 0.5, 0.5 + kFrame}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        app::FrameClock clock(kFrame);
        std::vector<int> got;
        for (double at : c.shownAt) got.push_back(clock.FramesDue(at));
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST(FrameClock, TenSecondsAtAnyRateAreSixHundredGameFrames) {
    for (double hz : {24.0, 30.0, 59.94, 60.0, 90.0, 120.0, 144.0}) {
        app::FrameClock clock(kFrame);
        int frames = 0;
        const int shown = static_cast<int>(10.0 * hz);
        for (int i = 0; i <= shown; ++i) frames += clock.FramesDue(i / hz);
        EXPECT_NEAR(frames, 601, 1) << hz << " Hz";  // the first shown frame runs one of its own
    }
}

TEST(FrameClock, TimeAwayIsNoGameTime) {
    app::FrameClock clock(kFrame);
    EXPECT_EQ(clock.FramesDue(0.0), 1);
    EXPECT_EQ(clock.FramesDue(kFrame), 1);
    clock.Resume(30.0);  // back after half a minute in the background
    EXPECT_EQ(clock.FramesDue(30.0 + kFrame), 1);
}

}  // namespace
}  // namespace frame_clock_test
