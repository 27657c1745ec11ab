#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/server/Migrations.h"
#include "app/server/TestBoard.h"

namespace board_store_test {

using app::server::BoardStore;
using app::server::Submission;
using app::server::Verdict;

constexpr int64_t kNow = 1'800'000'000;
constexpr int64_t kLease = 60;

Submission Queued(const std::string& hash, const std::string& player,
                  const std::string& day = "2027-01-03") {
    return {hash, player, "Sunny Otter", day, "body-of-" + hash};
}

Verdict Counted(int points, const std::string& day = "2027-01-03") {
    Verdict verdict;
    verdict.counted = true;
    verdict.day = day;
    verdict.points = points;
    verdict.landings = points / 10;
    return verdict;
}

class BoardStoreTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!test_board::TestBoard::Available(GetParam()))
            GTEST_SKIP() << "no PostgreSQL (the server test starts one)";
        _board = std::make_unique<test_board::TestBoard>(GetParam());
    }
    BoardStore& store() { return _board->store(); }
    /// Queues a run, claims and settles it as counted with `points`.
    void Count(const std::string& hash, const std::string& player, int points) {
        store().Submit(Queued(hash, player), kNow);
        auto claimed = store().Claim("w", kNow, kLease, "");
        ASSERT_TRUE(claimed);
        ASSERT_EQ(claimed->hash, hash);
        ASSERT_TRUE(store().Settle(hash, "w", Counted(points)));
    }

    std::unique_ptr<test_board::TestBoard> _board;
};

TEST_P(BoardStoreTest, MigrationsApplyOnceAndAreRecorded) {
    auto again = _board->OpenAnother();
    EXPECT_EQ(again->Migrate(), 0) << "a second server found steps to apply again";
    EXPECT_EQ(app::server::Migrations::Version(store().db()),
              app::server::Migrations::All().back().number);
}

TEST_P(BoardStoreTest, AnOlderDatabaseGetsOnlyTheStepsItLacks) {
    // A board made before the second and third steps: its runs stay, the first step (which
    // would fail on a table that is there) is not applied again.
    store().Submit(Queued("h1", "p1"), kNow);
    store().db().Script(
        "DROP INDEX runs_board; DROP INDEX runs_player; DROP INDEX runs_build_queue;"
        "ALTER TABLE runs DROP COLUMN build");
    store().db().Run("DELETE FROM schema_migrations WHERE number > $1", {int64_t{1}});
    ASSERT_EQ(app::server::Migrations::Version(store().db()), 1);
    EXPECT_EQ(store().Migrate(), 2);
    EXPECT_EQ(app::server::Migrations::Version(store().db()), 3);
    EXPECT_TRUE(store().Find("h1")) << "a migration lost a run";
}

TEST_P(BoardStoreTest, ARunIsQueuedOnceByItsKey) {
    auto first = store().Submit(Queued("h1", "p1"), kNow);
    auto retry = store().Submit(Queued("h1", "p1"), kNow + 5);
    auto other = store().Submit(Queued("h1", "p2"), kNow + 6);
    EXPECT_TRUE(first.fresh);
    EXPECT_FALSE(retry.fresh);
    EXPECT_FALSE(other.fresh);
    EXPECT_EQ(other.state.player, "p1") << "someone else's submit of a run took it over";
    EXPECT_EQ(store().CountWithStatus("queued"), 1);
}

TEST_P(BoardStoreTest, ALeaseKeepsARunFromASecondVerifierUntilItRunsOut) {
    store().Submit(Queued("h1", "p1"), kNow);
    auto taken = store().Claim("killed", kNow, kLease, "");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->attempts, 1);
    EXPECT_FALSE(store().Claim("other", kNow + kLease - 1, kLease, ""))
        << "a held run was taken twice";
    auto again = store().Claim("other", kNow + kLease + 1, kLease, "");
    ASSERT_TRUE(again) << "a run whose verifier died was lost";
    EXPECT_EQ(again->hash, "h1");
    EXPECT_EQ(again->attempts, 2);
    EXPECT_FALSE(store().Settle("h1", "killed", Counted(50)))
        << "a verdict after the lease ran out was kept";
    EXPECT_TRUE(store().Settle("h1", "other", Counted(50)));
    EXPECT_EQ(store().Find("h1")->status, "counted");
    EXPECT_FALSE(store().Claim("third", kNow + 10 * kLease, kLease, ""))
        << "a settled run went back on the queue";
}

TEST_P(BoardStoreTest, TheQueueIsTakenOldestFirstAndEachRunOnce) {
    for (int i = 0; i < 5; ++i)
        store().Submit(Queued("h" + std::to_string(i), "p" + std::to_string(i)), kNow + i);
    std::vector<std::string> order;
    while (auto claimed = store().Claim("w", kNow + 10, kLease, "")) order.push_back(claimed->hash);
    EXPECT_EQ(order, (std::vector<std::string>{"h0", "h1", "h2", "h3", "h4"}));
}

TEST_P(BoardStoreTest, AVerifierTakesOnlyRunsOfItsOwnVersion) {
    Submission older = Queued("old", "p1"), newer = Queued("new", "p2");
    older.build = "1.0.0+aaaa";
    newer.build = "1.0.1+bbbb";
    store().Submit(older, kNow);
    store().Submit(newer, kNow + 1);
    auto taken = store().Claim("w", kNow + 2, kLease, "1.0.1+bbbb");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->hash, "new");
    EXPECT_FALSE(store().Claim("w", kNow + 2, kLease, "1.0.1+bbbb"))
        << "a run of another version was taken";
    EXPECT_EQ(store().Claim("v", kNow + 2, kLease, "1.0.0+aaaa")->hash, "old");
}

TEST_P(BoardStoreTest, RunsNoVerifierTookBeforeTheirDayClosedAreRefused) {
    store().Submit(Queued("early", "p1", "2027-01-01"), kNow);
    store().Submit(Queued("open", "p2", "2027-01-02"), kNow);
    EXPECT_EQ(store().RefuseUnverified("2027-01-02"), 1);
    EXPECT_EQ(store().Find("early")->status, "refused");
    EXPECT_NE(store().Find("early")->reason.find("no verifier of its version"), std::string::npos);
    EXPECT_EQ(store().Find("open")->status, "queued");
}

TEST_P(BoardStoreTest, ARefusedRunKeepsItsReasonAndStaysOffTheBoard) {
    store().Submit(Queued("h1", "p1"), kNow);
    ASSERT_TRUE(store().Claim("w", kNow, kLease, ""));
    ASSERT_TRUE(store().Settle(
        "h1", "w", Verdict::Refused("its replay differs: points 900 claimed, 90 played")));
    auto state = store().Find("h1");
    EXPECT_EQ(state->status, "refused");
    EXPECT_EQ(state->reason, "its replay differs: points 900 claimed, 90 played");
    EXPECT_TRUE(store().Top("2027-01-03", 10).empty());
    EXPECT_FALSE(store().Rank("2027-01-03", "p1"));
}

TEST_P(BoardStoreTest, TheBoardHoldsEachPlayersBestWithSharedRanksForEqualPoints) {
    Count("a1", "pa", 30);
    Count("a2", "pa", 70);  // pa's best
    Count("b1", "pb", 50);
    Count("c1", "pc", 50);
    Count("d1", "pd", 10);
    auto top = store().Top("2027-01-03", 10);
    ASSERT_EQ(top.size(), 4u) << "a player shows twice, or one is missing";
    std::vector<std::pair<int, int>> ranks;
    for (const auto& row : top) ranks.emplace_back(row.rank, row.points);
    EXPECT_EQ(ranks, (std::vector<std::pair<int, int>>{{1, 70}, {2, 50}, {2, 50}, {4, 10}}));
    struct Case {
        const char* player;
        int rank, points;
    } cases[] = {{"pa", 1, 70}, {"pb", 2, 50}, {"pc", 2, 50}, {"pd", 4, 10}};
    for (const Case& c : cases) {
        auto rank = store().Rank("2027-01-03", c.player);
        ASSERT_TRUE(rank) << c.player;
        EXPECT_EQ(rank->rank, c.rank) << c.player;
        EXPECT_EQ(rank->points, c.points) << c.player;
        EXPECT_EQ(rank->players, 4) << c.player;
    }
    EXPECT_EQ(store().Top("2027-01-03", 2).size(), 2u);
    EXPECT_TRUE(store().Top("2027-01-04", 10).empty())
        << "another day's board shows this day's runs";
}

TEST_P(BoardStoreTest, ValuesNeverBecomeSql) {
    Count("a1", "pa", 30);
    for (const std::string& hostile :
         {std::string("2027-01-03' OR '1'='1"), std::string("x'); DROP TABLE runs; --")}) {
        EXPECT_TRUE(store().Top(hostile, 10).empty()) << hostile;
        EXPECT_FALSE(store().Rank(hostile, "pa")) << hostile;
    }
    EXPECT_EQ(store().Top("2027-01-03", 10).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, BoardStoreTest, ::testing::Values("sqlite", "postgres"));

}  // namespace board_store_test
