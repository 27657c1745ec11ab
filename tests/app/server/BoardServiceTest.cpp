#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/replay/RunCodec.h"
#include "app/server/BoardService.h"
#include "app/server/RateLimiter.h"
#include "app/server/TestBoard.h"

namespace board_service_test {

using app::server::BoardClock;
using app::server::BoardLimits;
using app::server::BoardService;

constexpr int64_t kToday = 20456;  // 2026-01-03 in days since 1970
const std::string kPlayer = "0123456789abcdef0123456789abcdef";
const std::string kOther = "fedcba9876543210fedcba9876543210";

std::string RunOf(const std::string& day, const std::string& mode = "daily", uint32_t frames = 10) {
    app::replay::RecordedRun run;
    run.build = "test";
    run.mode = mode;
    run.day = mode == "daily" ? day : "";
    run.claim.state = "Lose";
    run.claim.frames = frames;
    return app::replay::RunLink(run, "https://example.invalid/");
}

std::string Body(const std::string& player, const std::string& link) {
    return nlohmann::json{{"player", player}, {"name", "Sunny Otter"}, {"run", link}}.dump();
}

class BoardServiceTest : public ::testing::Test {
protected:
    BoardService Service(BoardLimits limits = {}) {
        return BoardService(_board.store(), limits,
                            BoardClock{[this] { return _wall; }, [this] { return _steady; }});
    }
    test_board::TestBoard _board{"sqlite"};
    int64_t _wall = kToday * 86400 + 3600;
    double _steady = 1000.0;
};

TEST_F(BoardServiceTest, ASubmitIsQueuedOnceAndARetryAnswersTheSame) {
    BoardService service = Service();
    std::string body = Body(kPlayer, RunOf("2026-01-03"));
    auto first = service.Submit(body, "127.0.0.1");
    auto retry = service.Submit(body, "127.0.0.1");
    EXPECT_EQ(first.status, 202) << first.body;
    EXPECT_EQ(retry.status, 200) << retry.body;
    auto a = nlohmann::json::parse(first.body), b = nlohmann::json::parse(retry.body);
    EXPECT_EQ(a["run"], b["run"]);
    EXPECT_EQ(b["status"], "queued");
    EXPECT_EQ(_board.store().CountWithStatus("queued"), 1);
    auto copied = service.Submit(Body(kOther, RunOf("2026-01-03")), "127.0.0.2");
    EXPECT_EQ(copied.status, 409) << "another player's run was taken as one's own";
    auto state = service.RunStatus(a["run"], "127.0.0.1");
    EXPECT_EQ(state.status, 200);
}

TEST_F(BoardServiceTest, OnlyADailyRunOfAnOpenDayIsTaken) {
    BoardService service = Service();
    struct Case {
        std::string link;
        int status;
    } cases[] = {
        {RunOf("2026-01-03"), 202},
        {RunOf("2026-01-04"), 202},  // a player east of here is already
                                     // on tomorrow
        {RunOf("2026-01-01"), 202},  // two days back: an offline queue sent late
        {RunOf("2026-01-05"), 400},
        {RunOf("2025-12-31"), 400},
        {RunOf("", "endless"), 400},
    };
    for (const Case& c : cases) {
        auto reply = service.Submit(Body(kPlayer, c.link), "127.0.0.1");
        EXPECT_EQ(reply.status, c.status) << reply.body;
        _steady += 60;  // past the rate limit
    }
}

TEST_F(BoardServiceTest, SubmitsAreLimitedPerAddressAndPerPlayer) {
    BoardLimits limits;
    limits.submitsPerMinute = 60;
    limits.submitBurst = 2;
    BoardService service = Service(limits);
    auto submit = [&](const std::string& player, const std::string& address, uint32_t frames) {
        return service.Submit(Body(player, RunOf("2026-01-03", "daily", frames)), address).status;
    };
    EXPECT_EQ(submit(kPlayer, "10.0.0.1", 1), 202);
    EXPECT_EQ(submit(kPlayer, "10.0.0.2", 2), 202);
    EXPECT_EQ(submit(kPlayer, "10.0.0.3", 3), 429)
        << "one player from many addresses went unlimited";
    EXPECT_EQ(submit(kOther, "10.0.0.1", 4), 202);
    EXPECT_EQ(submit("00000000000000000000000000000000", "10.0.0.1", 5), 429)
        << "many players from one address went unlimited";
    _steady += 1.0;  // a token back each second
    EXPECT_EQ(submit(kPlayer, "10.0.0.4", 6), 202);
}

TEST_F(BoardServiceTest, ReadsAnswerTheBoardAndRefuseBadArguments) {
    BoardService service = Service();
    struct Case {
        std::string day, count;
        int status;
    } cases[] = {{"2026-01-03", "", 200},    {"2026-01-03", "100", 200}, {"2026-01-03", "0", 400},
                 {"2026-01-03", "101", 400}, {"2026-01-03", "-1", 400},  {"2026-01-03", "1e3", 400},
                 {"2026-02-30", "5", 400},   {"2026-1-3", "5", 400}};
    for (const Case& c : cases)
        EXPECT_EQ(service.Top(c.day, c.count, "127.0.0.1").status, c.status)
            << c.day << " n=" << c.count;
    EXPECT_EQ(service.Rank("2026-01-03", kPlayer, "127.0.0.1").status, 404);
    EXPECT_EQ(service.Rank("2026-01-03", "nobody", "127.0.0.1").status, 400);
    EXPECT_EQ(service.RunStatus(std::string(64, 'a'), "127.0.0.1").status, 404);
}

TEST(RateLimiter, ABucketRefillsAtItsRateUpToItsBurst) {
    app::server::RateLimiter limiter(60, 3);  // one a second, three at once
    struct Step {
        double at;
        bool allowed;
    } steps[] = {{0, true},    {0, true},   {0, true},   {0, false},  {0.5, false}, {1.0, true},
                 {1.0, false}, {100, true}, {100, true}, {100, true}, {100, false}};
    for (const Step& step : steps) EXPECT_EQ(limiter.Allow("k", step.at), step.allowed) << step.at;
    EXPECT_TRUE(limiter.Allow("another", 100)) << "one key's use spent another's";
}

}  // namespace board_service_test
