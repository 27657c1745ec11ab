#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scoring/EndlessScoreCalculator.h"
#include "platform/core/Log.h"

namespace endless_score_calculator_test {
namespace {

using game::EndlessScoreCalculator;

/// The endless policy with P0 = 100, V0 = 0.5, its log and a count of the
/// multiplier's announcements.
struct Multiplier {
    // Declared before the policy, so it is destroyed after it; the policy writes to this log for
    // as long as it lives.
    platform::Log log;
    int raises = 0;
    // Starts huge, so the later check for zero or less can pass only if the listener has run.
    float progressSeenAtRaise = 1e9f;
    std::unique_ptr<EndlessScoreCalculator> policy;

    Multiplier() {
        // One above Error keeps the entries from being echoed, while they are still recorded for
        // Lines.
        log.SetEchoLevel(static_cast<int>(platform::LogLevel::Error) + 1);
        platform::Event<> update;
        // The listener uses policy, which stays null until the constructor below returns, so the
        // event must not fire during construction.
        update.Add([this] {
            ++raises;
            progressSeenAtRaise = policy->CurrentPointsToIncrease();
        });
        policy = std::make_unique<EndlessScoreCalculator>(100, 0.5f, update, log);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& e : log.Entries()) out.push_back(e.text);
        return out;
    }
};

TEST(EndlessScoreCalculator, RisesByTheTableOf32BitFloats) {
    struct Row {
        int growth;               // of the threshold at this rise
        std::vector<int> scores;  // Score of 100, 50, 30, 10, 1 after it
    };
    const Row rows[] = {
        {0, {100, 50, 30, 10, 1}},   {26, {130, 65, 39, 13, 1}},  {31, {159, 79, 47, 15, 1}},
        {37, {189, 94, 56, 18, 1}},  {43, {219, 109, 65, 21, 2}}, {49, {249, 124, 74, 24, 2}},
        {55, {279, 139, 83, 27, 2}}, {61, {309, 154, 92, 30, 3}},
    };
    Multiplier m;
    int threshold = 100;
    for (size_t n = 0; n < std::size(rows); ++n) {
        SCOPED_TRACE(testing::Message() << n << " rises");
        if (n > 0) m.policy->Calculate(m.policy->PointsToIncreaseMultiplier());  // exactly one rise
        threshold += rows[n].growth;
        EXPECT_EQ(m.policy->PointsToIncreaseMultiplier(), threshold);
        EXPECT_EQ(m.raises, static_cast<int>(n));
        std::vector<int> scores;
        for (int r : {100, 50, 30, 10, 1}) scores.push_back(m.policy->Score(r));
        EXPECT_EQ(scores, rows[n].scores);
    }
    EXPECT_FLOAT_EQ(m.policy->Multiplier(), 1.0f + 7 * 0.3f);
}

TEST(EndlessScoreCalculator, OneLandingOfAHundredRisesOnceAndStartsTheNextLevelHalfFull) {
    Multiplier m;
    m.policy->Calculate(100);
    EXPECT_EQ(m.policy->CurrentPointsToIncrease(), 63.0f);
    EXPECT_EQ(m.policy->PointsToIncreaseMultiplier(), 126);
    EXPECT_EQ(m.policy->Multiplier(), 1.0f + 0.3f);
    EXPECT_EQ(m.policy->DecreaseSpeed(), 0.5f + 0.045f);
    EXPECT_EQ(m.raises, 1);
    EXPECT_EQ(m.Lines(), (std::vector<std::string>{"score = 100 All = 100"}));
}

TEST(EndlessScoreCalculator, ALargeLandingPassesSeveralThresholds) {
    Multiplier m;
    m.policy->Calculate(90);
    EXPECT_EQ(m.raises, 0) << "90 stays below the first threshold";
    m.policy->Calculate(400);
    EXPECT_EQ(m.policy->CurrentPointsToIncrease(), 107.0f) << "107 >= 194 / 2, so it stays";
    EXPECT_EQ(m.policy->PointsToIncreaseMultiplier(), 194);
    EXPECT_EQ(m.raises, 3);
    EXPECT_EQ(m.Lines(), (std::vector<std::string>{"score = 490 All = 100", "score = 390 All = 126",
                                                   "score = 264 All = 157"}));
}

TEST(EndlessScoreCalculator, AnOddThresholdHalvesDownward) {
    Multiplier m;
    m.policy->Calculate(100);  // P = 126, C = 63
    m.policy->Calculate(70);   // C = 133: rise to P = 157 with C = 7
    EXPECT_EQ(m.policy->PointsToIncreaseMultiplier(), 157);
    EXPECT_EQ(m.policy->CurrentPointsToIncrease(), 78.0f);
}

TEST(EndlessScoreCalculator, DrainsOnlyAboveTheStartLevelAndFallsBackWhenEmpty) {
    Multiplier m;
    m.policy->Calculate(40);
    for (int i = 0; i < 1000; ++i) m.policy->Update();
    EXPECT_EQ(m.policy->CurrentPointsToIncrease(), 40.0f) << "level 0 never drains";

    m.policy->Calculate(60);  // level 1: C = 63, V = 0.545
    m.policy->Update();
    EXPECT_FLOAT_EQ(m.policy->CurrentPointsToIncrease(), 63.0f - 0.545f);

    m.policy->SetCurrentPointsToIncrease(0.01f);
    m.raises = 0;
    m.policy->Update();
    EXPECT_EQ(m.raises, 1);
    EXPECT_LE(m.progressSeenAtRaise, 0.0f) << "listeners of the fall-back see the drained progress";
    EXPECT_EQ(m.policy->CurrentPointsToIncrease(), 0.0f);
    EXPECT_EQ(m.policy->Multiplier(), 1.0f);
    EXPECT_EQ(m.policy->PointsToIncreaseMultiplier(), 100);
    EXPECT_EQ(m.policy->DecreaseSpeed(), 0.5f);
    m.policy->Update();
    EXPECT_EQ(m.raises, 1) << "back at level 0 nothing drains";
}

}  // namespace
}  // namespace endless_score_calculator_test
