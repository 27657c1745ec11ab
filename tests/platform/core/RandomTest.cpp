#include <gtest/gtest.h>

#include "platform/core/Random.h"

#include <limits>
#include <random>

namespace random_test {
namespace {

TEST(Random, FloatsStayInsideAndBothEndsAreReachable) {
    platform::Random random(7);
    for (int i = 0; i < 100000; ++i) {
        float v = random.Range(-1.5f, 1.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 1.5f);
    }
    // The draw picks one of 2^24 + 1 evenly spaced steps; the first and last are the ends.
    EXPECT_EQ(platform::Random::FromStep(-1.5f, 1.5f, 0), -1.5f);
    EXPECT_EQ(platform::Random::FromStep(-1.5f, 1.5f, platform::Random::kSteps), 1.5f);
    EXPECT_EQ(platform::Random::FromStep(0.7f, 1.3f, platform::Random::kSteps), 1.3f);
}

TEST(Random, IntegersExcludeTheUpperEnd) {
    platform::Random random(3);
    int counts[16] = {};
    for (int i = 0; i < 16000; ++i) {
        int v = random.Range(-8, 8);
        ASSERT_GE(v, -8);
        ASSERT_LT(v, 8);
        counts[v + 8]++;
    }
    for (int c : counts) EXPECT_GT(c, 800);
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    platform::Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, DrawsAreTheGamesOwnMappingOfTheEngine) {
    // The engine is the standard's exactly; the mapping to a range is the game's, so these
    // numbers are the same with any standard library (the browser build's too).
    platform::Random random(1);
    const int expected[] = {528, 462, 930, 246, 384, 409, 628, 665};
    for (int e : expected) EXPECT_EQ(random.Range(0, 1000), e);
    // Ranges as wide as an int has do not overflow.
    for (int i = 0; i < 1000; ++i) {
        const int v =
            random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(v, std::numeric_limits<int>::max());
    }
    std::mt19937_64 engine(5);
    for (int i = 0; i < 1000; ++i) {
        const double share = platform::Random::Share(engine);
        ASSERT_GE(share, 0.0);
        ASSERT_LT(share, 1.0);
    }
}

}  // namespace
}  // namespace random_test
