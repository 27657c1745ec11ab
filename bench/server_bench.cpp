// The day's board: runs verified per second on one core, read requests per second,
// and a submit's latency (p50, p99) while clients submit and read at once, all on
// loopback against a SQLite board in a temporary folder.
//
//   server_bench [verify-rounds] [clients]
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "BenchSetUp.h"
#include "app/replay/RunCodec.h"
#include "app/server/BoardClient.h"
#include "app/server/BoardService.h"
#include "app/server/HttpFront.h"
#include "app/server/ReplayVerifier.h"
#include "app/server/Sha256.h"
#include "app/server/SqliteDatabase.h"
#include "app/server/VerifierPool.h"
#include "platform/core/Calendar.h"
#include "support/DailyRunMaker.h"

namespace {

using Clock = std::chrono::steady_clock;
using app::replay::RecordedRun;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

std::string PlayerId(int n) {
    char id[33];
    std::snprintf(id, sizeof id, "%032x", n + 1);
    return id;
}

std::string Today() {
    return platform::DayText(platform::SystemToday());
}

/// Counts a run with the points it claims: the load figures weigh HTTP and the queue.
class ClaimVerifier final : public app::server::RunVerifier {
public:
    app::server::Verdict Verify(const std::string& bytes) override {
        std::string error;
        auto run = app::replay::DecodeRun(bytes, error);
        if (!run) return app::server::Verdict::Refused(error);
        app::server::Verdict verdict;
        verdict.counted = true;
        verdict.day = run->day;
        verdict.points = run->claim.points;
        return verdict;
    }
};

void VerifyFigures(int rounds) {
    std::vector<RecordedRun> runs;
    for (uint64_t seed : {1, 2, 3, 4}) runs.push_back(support::MakeDailyRun(Today(), seed));
    app::server::ReplayVerifier verifier;
    std::vector<std::string> bytes;
    size_t linkBytes = 0, frames = 0;
    for (const RecordedRun& run : runs) {
        bytes.push_back(app::replay::EncodeRun(run));
        linkBytes += app::replay::RunLink(run, "").size();
    }
    int counted = 0;
    auto start = Clock::now();
    for (int r = 0; r < rounds; ++r)
        for (size_t i = 0; i < runs.size(); ++i) {
            counted += verifier.Verify(bytes[i]).counted;
            frames += runs[i].claim.frames;
        }
    double took = Seconds(start);
    int verified = rounds * static_cast<int>(runs.size());
    std::printf(
        "verify: %d replays of %zu bot daily games (%.0f game s each on average, %zu touches, "
        "%zu bytes binary, %zu link characters), %d counted\n",
        verified, runs.size(), frames / 60.0 / verified, runs[0].events.size(), bytes[0].size(),
        linkBytes / runs.size(), counted);
    std::printf(
        "verify: %.2f runs verified per second on one core (%.1f ms a run, %.0f game frames a "
        "second)\n",
        verified / took, 1000.0 * took / verified, frames / took);
}

struct Board {
    std::filesystem::path folder;
    app::server::BoardStore store;
    app::server::BoardService service;
    app::server::HttpFront front;
    std::thread serving;

    static app::server::BoardLimits Open() {
        app::server::BoardLimits limits;
        limits.submitsPerMinute = limits.readsPerMinute = 1e9;
        limits.submitBurst = limits.readBurst = 1e9;
        return limits;
    }
    explicit Board(const std::filesystem::path& dir)
        : folder(dir),
          store(std::make_unique<app::server::SqliteDatabase>(dir / "board.db")),
          service((store.Migrate(), store), Open(), app::server::BoardClock::System()),
          front(service, app::server::HttpFront::Settings{"127.0.0.1", 0, 8, 5}) {
        std::string error;
        if (!front.Bind(error)) throw std::runtime_error(error);
        serving = std::thread([this] { front.Serve(); });
    }
    ~Board() {
        front.Stop();
        serving.join();
    }
};

std::string SubmitBody(int player, int n) {
    RecordedRun run;
    run.build = "bench";
    run.mode = "daily";
    run.day = Today();
    run.seed = static_cast<uint64_t>(player) * 1000003u + static_cast<uint64_t>(n);
    run.claim.points = (player * 31 + n * 17) % 5000;
    run.claim.frames = 7200;
    run.claim.state = "Lose";
    for (uint32_t f = 60; f < 7200; f += 180)  // a touch every three seconds, as a player's drags
        run.events.push_back({f, {platform::PointerEvent::Type::Down, {540.0f, 400.0f}}});
    return nlohmann::json{{"player", PlayerId(player)},
                          {"name", "Sunny Otter"},
                          {"run", app::replay::RunLink(run, "")}}
        .dump();
}

void LoadFigures(int clients) {
    auto dir = std::filesystem::temp_directory_path() /
               ("skyputt-board-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        Board board(dir);
        app::server::VerifierPool::Settings settings;
        settings.threads = 1;
        settings.name = "bench";
        settings.build = "bench";
        app::server::VerifierPool pool(
            board.store, settings, [] { return std::make_unique<ClaimVerifier>(); },
            [](const std::string&) {});
        pool.Start();
        // A board of a thousand players first.
        {
            app::server::BoardClient client("127.0.0.1", board.front.port());
            for (int p = 0; p < 1000; ++p) client.Post("/runs", SubmitBody(100000 + p, 0));
            while (board.store.CountWithStatus("queued") +
                       board.store.CountWithStatus("verifying") >
                   0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const int reads = 2000;
        auto start = Clock::now();
        std::vector<std::thread> readers;
        for (int c = 0; c < clients; ++c)
            readers.emplace_back([&, c] {
                app::server::BoardClient client("127.0.0.1", board.front.port());
                for (int i = 0; i < reads; ++i)
                    client.Get(i % 2 ? "/days/" + Today() + "/top?n=10"
                                     : "/days/" + Today() + "/players/" +
                                           PlayerId(100000 + (i * 7 + c) % 1000) + "/rank");
            });
        for (auto& t : readers) t.join();
        double took = Seconds(start);
        std::printf(
            "read: %d clients, %d requests (top 10 and a rank, half each) on a board of 1000 "
            "players: "
            "%.0f requests per second\n",
            clients, clients * reads, clients * reads / took);

        // Submits while as many clients read.
        const int submits = 300;
        std::vector<double> latencies;
        std::mutex mutex;
        std::atomic<bool> submitting{true};
        std::vector<std::thread> load;
        for (int c = 0; c < clients; ++c)
            load.emplace_back([&] {
                app::server::BoardClient client("127.0.0.1", board.front.port());
                while (submitting) client.Get("/days/" + Today() + "/top?n=10");
            });
        start = Clock::now();
        std::vector<std::thread> submitters;
        for (int c = 0; c < clients; ++c)
            submitters.emplace_back([&, c] {
                app::server::BoardClient client("127.0.0.1", board.front.port());
                std::vector<double> mine;
                for (int i = 0; i < submits; ++i) {
                    std::string body = SubmitBody(c, i + 1);
                    auto sent = Clock::now();
                    client.Post("/runs", body);
                    mine.push_back(1000.0 * Seconds(sent));
                }
                std::lock_guard lock(mutex);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
        for (auto& t : submitters) t.join();
        took = Seconds(start);
        submitting = false;
        for (auto& t : load) t.join();
        std::sort(latencies.begin(), latencies.end());
        auto at = [&](double q) {
            return latencies[static_cast<size_t>(q * (latencies.size() - 1))];
        };
        std::printf(
            "submit: %zu submits from %d clients beside %d reading clients and a verifier: %.0f "
            "per second, "
            "latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
            latencies.size(), clients, clients, latencies.size() / took, at(0.5), at(0.99),
            latencies.back());
        while (board.store.CountWithStatus("queued") + board.store.CountWithStatus("verifying") > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        pool.Stop();
        board.store.db().Script("PRAGMA wal_checkpoint(TRUNCATE)");
        auto bytes = std::filesystem::file_size(dir / "board.db");
        int64_t runs = board.store.CountWithStatus("counted");
        std::printf(
            "storage: %lld runs in %.1f MiB of SQLite (%.0f bytes a run with its indexes; the WAL "
            "aside)\n",
            static_cast<long long>(runs), bytes / 1048576.0, static_cast<double>(bytes) / runs);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const int clients = argc > 2 ? std::atoi(argv[2]) : 4;
    bench::PrintSetUp();
    VerifyFigures(rounds);
    LoadFigures(clients);
    return 0;
}
