// A long headless endless game played by the bot: 10,000 landings (or the count
// given), with the process's resident memory and the scene's objects,
// components, tweens and sequences printed every tenth of the way, so growth of
// any of them shows. Usage: soak_bench [LANDINGS] [SKILL] [SEED] [ads|noads].
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "EndlessBotOptions.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "app/RunReport.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Landings over every game so far: a game's own count starts again at 0.
class LandingTotal {
public:
    long Add(const nlohmann::json& report) {
        long now = report["landings"].is_number() ? report["landings"].get<long>() : 0;
        if (now < _last) _done += _last;
        _last = now;
        return _done + now;
    }

private:
    long _done = 0;
    long _last = 0;
};

/// A "Vm...:  1234 kB" figure of /proc/self/status in KiB (-1 when absent).
long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

long Field(const nlohmann::json& runtime, const char* name) {
    return runtime[name].is_number() ? runtime[name].get<long>() : -1;
}

void PrintRow(long landings, const nlohmann::json& report) {
    const auto& rt = report["runtime"];
    std::printf("%9ld %6ld %10lld %12ld %9ld %11ld %7ld %10ld\n", landings,
                report["gamesEnded"].is_number() ? report["gamesEnded"].get<long>() : 0L,
                static_cast<long long>(report["frames"].get<int64_t>()), StatusKiB("VmRSS"),
                Field(rt, "objects"), Field(rt, "components"), Field(rt, "tweens"),
                Field(rt, "sequences"));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const long target = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    const float skill = argc > 2 ? std::strtof(argv[2], nullptr) : 1.0f;
    const uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 3;
    const auto dir =
        std::filesystem::temp_directory_path() / ("skyputt-soak-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);

    app::Options options = bench::EndlessBotOptions(dir, skill, seed);
    // The simulated advert network answers as the game's default unless "noads".
    options.ads = platform::AdSettings{};
    options.ads->off = argc > 4 && std::string(argv[4]) == "noads";
    app::GameSession session(options);
    session.Load(app::GameSession::SceneFile(options));
    session.log().SetCaptureLimit(1000);
    session.log().SetEchoLevel(static_cast<int>(platform::LogLevel::Error) + 1);

    std::printf("endless soak: %ld landings, skill %.2f, seed %llu, adverts %s\n", target, skill,
                static_cast<unsigned long long>(seed), options.ads->off ? "off" : "on");
    std::printf("%9s %6s %10s %12s %9s %11s %7s %10s\n", "landings", "games", "frames",
                "residentKiB", "objects", "components", "tweens", "sequences");
    const auto start = Clock::now();
    LandingTotal total;
    long next = 0;
    const long step = target / 10 > 0 ? target / 10 : 1;
    long landings = 0;
    double lastLanding = 0.0;
    while (landings < target) {
        // Looked at twice a game second: a landing takes longer than that.
        for (int i = 0; i < 30; ++i) session.Frame(1.0f / 60.0f);
        nlohmann::json report = app::RunReport::Make(session, 0.0);
        const long before = landings;
        landings = total.Add(report);
        const double now = report["gameTime"].get<double>();
        if (landings != before) lastLanding = now;
        // A game that goes on without a landing for ten game minutes is stuck:
        // say where, rather than play for ever.
        if (now - lastLanding > 600.0) {
            std::printf("STUCK: no landing for %.0f s of game time; the report:\n%s\n",
                        now - lastLanding, report.dump(1).c_str());
            std::filesystem::remove_all(dir);
            return 1;
        }
        if (landings >= next) {
            PrintRow(landings, report);
            next += step;
        }
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    nlohmann::json last = app::RunReport::Make(session, wall);
    PrintRow(landings, last);
    std::printf("%.0f s of game time in %.1f s; peak resident %ld KiB; %zu warnings, %zu errors\n",
                last["gameTime"].get<double>(), wall, StatusKiB("VmHWM"),
                session.log().Count(platform::LogLevel::Warning),
                session.log().Count(platform::LogLevel::Error));
    std::filesystem::remove_all(dir);
    return 0;
}
