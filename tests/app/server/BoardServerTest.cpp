#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "app/replay/GameVersion.h"
#include "app/replay/RunCodec.h"
#include "app/server/BoardClient.h"
#include "app/server/BoardService.h"
#include "app/server/HttpFront.h"
#include "app/server/ReplayVerifier.h"
#include "app/server/SubmitRequest.h"
#include "app/server/TestBoard.h"
#include "app/server/VerifierPool.h"
#include "platform/core/Calendar.h"
#include "support/DailyRunMaker.h"

extern char** environ;

namespace board_server_test {

using app::replay::RecordedRun;
using app::server::BoardClient;
using app::server::BoardStore;
using app::server::Verdict;
using nlohmann::json;
using namespace std::chrono_literals;

std::string Today() {
    return platform::DayText(platform::SystemToday());
}

std::string PlayerId(int n) {
    char id[33];
    std::snprintf(id, sizeof id, "%032x", n + 1);
    return id;
}

std::string Body(const std::string& player, const RecordedRun& run,
                 const std::string& name = "Sunny Otter") {
    return json{{"player", player},
                {"name", name},
                {"run", app::replay::RunLink(run, "https://example.invalid/")}}
        .dump();
}

/// Counts a run with the points it claims, at once: the load case weighs the HTTP
/// and the queue, not the replays (those have their own cases).
class ClaimVerifier final : public app::server::RunVerifier {
public:
    Verdict Verify(const std::string& bytes) override {
        std::string error;
        auto run = app::replay::DecodeRun(bytes, error);
        if (!run) return Verdict::Refused(error);
        Verdict verdict;
        verdict.counted = true;
        verdict.day = run->day;
        verdict.points = run->claim.points;
        return verdict;
    }
};

/// The board served on a free loopback port, with verifier threads, for one test.
class RunningBoard {
public:
    RunningBoard(BoardStore& store, app::server::VerifierPool::VerifierMaker verifier,
                 int verifiers) {
        app::server::BoardLimits limits;
        limits.submitsPerMinute = limits.readsPerMinute = 1e7;
        limits.submitBurst = limits.readBurst = 1e6;
        _service = std::make_unique<app::server::BoardService>(store, limits,
                                                               app::server::BoardClock::System());
        _front =
            std::make_unique<app::server::HttpFront>(*_service, app::server::HttpFront::Settings{});
        std::string error;
        if (!_front->Bind(error)) throw std::runtime_error(error);
        app::server::VerifierPool::Settings settings;
        settings.threads = verifiers;
        settings.name = "test";
        settings.build = std::string(app::replay::GameVersion());
        settings.idleMilliseconds = 20;
        _pool = std::make_unique<app::server::VerifierPool>(store, settings, std::move(verifier),
                                                            [](const std::string&) {});
        _front->OnQueued([this] { _pool->Wake(); });
        _pool->Start();
        _serving = std::thread([this] { _front->Serve(); });
    }
    ~RunningBoard() {
        _front->Stop();
        _serving.join();
        _pool->Stop();
    }
    int port() const { return _front->port(); }

private:
    std::unique_ptr<app::server::BoardService> _service;
    std::unique_ptr<app::server::HttpFront> _front;
    std::unique_ptr<app::server::VerifierPool> _pool;
    std::thread _serving;
};

/// Asks for a run's state until it is settled, for at most `limit`.
json Settled(BoardClient& client, const std::string& hash, std::chrono::seconds limit = 60s) {
    auto until = std::chrono::steady_clock::now() + limit;
    json state;
    while (std::chrono::steady_clock::now() < until) {
        auto reply = client.Get("/runs/" + hash);
        if (reply.status == 200) {
            state = json::parse(reply.body);
            if (state["status"] == "counted" || state["status"] == "refused") return state;
        }
        std::this_thread::sleep_for(20ms);
    }
    return state;
}

class BoardServerTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!test_board::TestBoard::Available(GetParam()))
            GTEST_SKIP() << "no PostgreSQL (the server test starts one)";
        _board = std::make_unique<test_board::TestBoard>(GetParam());
    }
    std::unique_ptr<test_board::TestBoard> _board;
};

TEST_P(BoardServerTest, AnHonestRunIsCountedAndForgedOnesAreRefused) {
    static const RecordedRun honest = support::MakeDailyRun(Today(), 11);
    RunningBoard board(
        _board->store(), [] { return std::make_unique<app::server::ReplayVerifier>(); }, 2);
    BoardClient client("127.0.0.1", board.port());

    RecordedRun edited = honest;
    edited.claim.points += 500;
    RecordedRun retouched = honest;
    // Each release further to the side: every shot flies another way.
    for (auto& event : retouched.events)
        if (event.pointer.type == platform::PointerEvent::Type::Up)
            event.pointer.position.x += 120.0f;
    struct Case {
        const char* what;
        std::string player;
        const RecordedRun& run;
        const char* status;
    } cases[] = {{"honest", PlayerId(1), honest, "counted"},
                 {"an edited score", PlayerId(2), edited, "refused"},
                 {"edited touches", PlayerId(3), retouched, "refused"}};
    for (const Case& c : cases) {
        auto reply = client.Post("/runs", Body(c.player, c.run));
        ASSERT_EQ(reply.status, 202) << c.what << ": " << reply.body;
        json state = Settled(client, json::parse(reply.body)["run"]);
        EXPECT_EQ(state["status"], c.status) << c.what << ": " << state.dump();
    }
    auto top = json::parse(client.Get("/days/" + Today() + "/top?n=10").body);
    ASSERT_EQ(top["top"].size(), 1u) << top.dump();
    EXPECT_EQ(top["top"][0]["name"], "Sunny Otter");
    EXPECT_EQ(top["top"][0]["points"], honest.claim.points);
    auto rank =
        json::parse(client.Get("/days/" + Today() + "/players/" + PlayerId(1) + "/rank").body);
    EXPECT_EQ(rank["rank"], 1) << rank.dump();
    EXPECT_EQ(client.Get("/days/" + Today() + "/players/" + PlayerId(2) + "/rank").status, 404);
}

TEST_P(BoardServerTest, UnderLoadEveryAcceptedRunIsOnTheBoardExactlyOnce) {
    RunningBoard board(
        _board->store(), [] { return std::make_unique<ClaimVerifier>(); }, 2);
    constexpr int kClients = 8, kRunsEach = 12;
    std::map<std::string, std::string> accepted;  // hash -> player
    std::map<std::string, int> best;              // player -> best points
    std::mutex mutex;
    std::atomic<int> failures{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            BoardClient client("127.0.0.1", board.port());
            for (int i = 0; i < kRunsEach; ++i) {
                RecordedRun run;
                run.build = std::string(app::replay::GameVersion());
                run.mode = "daily";
                run.day = Today();
                run.seed = static_cast<uint64_t>(c * 1000 + i);
                run.claim.points = (c * 7 + i * 13) % 97;
                run.claim.frames = 1;
                run.claim.state = "Lose";
                std::string body = Body(PlayerId(c), run);
                // Every second run is sent twice, as a client that timed out retries.
                for (int attempt = 0; attempt < 1 + i % 2; ++attempt) {
                    auto reply = client.Post("/runs", body);
                    if (reply.status != 202 && reply.status != 200) {
                        ++failures;
                        continue;
                    }
                    std::lock_guard lock(mutex);
                    accepted[json::parse(reply.body)["run"]] = PlayerId(c);
                    best[PlayerId(c)] = std::max(best[PlayerId(c)], run.claim.points);
                }
                client.Get("/days/" + Today() + "/top?n=10");
            }
        });
    }
    for (auto& thread : clients) thread.join();
    EXPECT_EQ(failures, 0);
    ASSERT_EQ(accepted.size(), static_cast<size_t>(kClients * kRunsEach));
    BoardClient client("127.0.0.1", board.port());
    for (const auto& [hash, player] : accepted)
        EXPECT_EQ(Settled(client, hash)["status"], "counted") << hash;
    EXPECT_EQ(_board->store().CountWithStatus("counted"), kClients * kRunsEach)
        << "a run counted twice or not at all";
    auto top = _board->store().Top(Today(), 100);
    ASSERT_EQ(top.size(), static_cast<size_t>(kClients));
    std::set<std::string> names;
    for (int c = 0; c < kClients; ++c) {
        auto rank = _board->store().Rank(Today(), PlayerId(c));
        ASSERT_TRUE(rank);
        EXPECT_EQ(rank->points, best[PlayerId(c)]);
    }
}

TEST_P(BoardServerTest, TheHttpFaceRefusesWhatItCannotTake) {
    RunningBoard board(
        _board->store(), [] { return std::make_unique<ClaimVerifier>(); }, 1);
    BoardClient client("127.0.0.1", board.port());
    struct Case {
        const char* what;
        bool post;
        std::string path, body;
        int status;
    } cases[] = {
        {"a body past the limit", true, "/runs",
         std::string(app::server::SubmitRequest::kMaxBody + 1, 'a'), 413},
        {"a body that is no JSON", true, "/runs", "{\"player\":", 400},
        {"an unknown path", false, "/admin", "", 404},
        {"a day that is no date", false, "/days/2027-13-01/top", "", 400},
        {"a count past the longest board", false, "/days/2027-01-03/top?n=100000", "", 400},
        {"a rank of no id", false, "/days/2027-01-03/players/zz/rank", "", 404},
        {"a good read", false, "/days/2027-01-03/top?n=3", "", 200},
    };
    for (const Case& c : cases) {
        auto reply = c.post ? client.Post(c.path, c.body) : client.Get(c.path);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body;
        EXPECT_TRUE(json::accept(reply.body)) << c.what << " answered no JSON: " << reply.body;
    }
}

/// A child process (the server binary beside the game's), killed when the case ends.
class Child {
public:
    explicit Child(std::vector<std::string> args) {
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) _pid = -1;
    }
    ~Child() { Kill(SIGKILL); }
    void Kill(int signal) {
        if (_pid <= 0) return;
        ::kill(_pid, signal);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
    }
    pid_t pid() const { return _pid; }

private:
    pid_t _pid = -1;
};

std::string ServerBinary() {
    const char* game = std::getenv("SKYPUTT_BIN");
    return (std::filesystem::path(game ? game : "skyputt").parent_path() / "skyputt-server")
        .string();
}

TEST_P(BoardServerTest, AVerifierKilledMidRunLosesNothing) {
    // A run long enough to be caught in its replay: the mode pressed, then no touch
    // for a minute of game time while the ball waits on the first platform.
    RecordedRun run;
    run.build = std::string(app::replay::GameVersion());
    run.mode = "daily";
    run.day = Today();
    run.seed = 5;
    run.modePressed = true;
    run.claim.frames = 3600;
    run.claim = app::server::ReplayVerifier::Replay(run);
    app::server::Submission submission{"k", PlayerId(1), "Sunny Otter", Today(), ""};
    submission.body = app::replay::RunLink(run, "").substr(5);  // the base64url after "#run="
    submission.build = run.build;
    _board->store().Submit(submission, 0);

    std::vector<std::string> common = {"--lease-seconds", "2"};
    const auto& o = _board->options();
    if (o.UsesPostgres())
        common.insert(common.end(), {"--pg", o.Conninfo()});
    else
        common.insert(common.end(), {"--db", o.db});
    auto args = [&] {
        std::vector<std::string> all = {ServerBinary(), "--verify"};
        all.insert(all.end(), common.begin(), common.end());
        return all;
    };
    Child first(args());
    ASSERT_GT(first.pid(), 0) << ServerBinary();
    auto until = std::chrono::steady_clock::now() + 60s;
    std::optional<app::server::RunState> state;
    while (std::chrono::steady_clock::now() < until) {
        state = _board->store().Find("k");
        if (state && state->status != "queued") break;
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(state);
    ASSERT_EQ(state->status, "verifying")
        << "the first verifier finished before it could be killed";
    first.Kill(SIGKILL);

    Child second(args());
    until = std::chrono::steady_clock::now() + 90s;
    while (std::chrono::steady_clock::now() < until) {
        state = _board->store().Find("k");
        if (state->status == "counted" || state->status == "refused") break;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(state->status, "counted") << state->reason;
    EXPECT_EQ(state->points, run.claim.points);
    second.Kill(SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(Backends, BoardServerTest, ::testing::Values("sqlite", "postgres"));

}  // namespace board_server_test
