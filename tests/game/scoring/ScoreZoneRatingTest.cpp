/*
 * Checks the points given for a relative distance at both sides of each band edge.
 */
#include <gtest/gtest.h>

#include "game/scoring/ScoreSystemTracker.h"

namespace score_zone_rating_test {
namespace {

TEST(ScoreSystemTracker, RatesTheRelativeDistanceByBands) {
    struct Case {
        float d;
        int points;
    };
    // 0.1 still earns 100, whereas 0.3, 0.62 and 0.93 already fall to the lower rating.
    const Case cases[] = {
        {0.0f, 100},   {0.1f, 100}, {0.1001f, 50}, {0.2999f, 50}, {0.3f, 30}, {0.61f, 30},
        {0.6199f, 30}, {0.62f, 10}, {0.9299f, 10}, {0.93f, 1},    {5.0f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::ScoreSystemTracker::Rate(c.d), c.points) << "d = " << c.d;
}

}  // namespace
}  // namespace score_zone_rating_test
