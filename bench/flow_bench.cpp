// Headless speed of a whole endless game played by the bot on the real scene
// (logic, physics, tweens, sequences: everything but drawing), and the time of a
// scene reload. Prints figures; usage: flow_bench [SKILL] [SEED].
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "EndlessBotOptions.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "game/game_flow/GameController.h"
#include "game/game_flow/GameTally.h"
#include "platform/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

std::filesystem::path TempDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("skyputt-bench-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void WholeEndlessGame(float skill, uint64_t seed) {
    const auto dir = TempDir("endless");
    app::Options options = bench::EndlessBotOptions(dir, skill, seed);
    app::GameSession session(options);
    session.Load(app::GameSession::SceneFile(options));
    platform::Engine& engine = session.engine();
    const game::GameTally& tally = session.tally();
    constexpr double kLimit = 7200.0;  // game seconds, should the bot never miss
    const auto start = Clock::now();
    while (tally.GamesEnded() < 1 && engine.time().time < kLimit) session.Frame(1.0f / 60.0f);
    const double wall = Seconds(start);
    const double frames = static_cast<double>(engine.time().frameCount);
    std::printf(
        "endless game, skill %.2f, seed %llu: %.0f frames (%.0f s of game time) in %.3f s\n", skill,
        static_cast<unsigned long long>(seed), frames, engine.time().time, wall);
    std::printf("  %.0f frames per second, %.0f times real time at 60 Hz\n", frames / wall,
                frames / wall / 60.0);
    std::filesystem::remove_all(dir);
}

void SceneReload() {
    const auto dir = TempDir("reload");
    app::Options options = bench::EndlessBotOptions(dir, 1.0f, 1);
    options.autoplay.reset();
    app::GameSession session(options);
    session.Load(app::GameSession::SceneFile(options));
    platform::Engine& engine = session.engine();
    engine.Frame(1.0f / 60.0f);
    std::vector<double> times;
    for (int i = 0; i < 50; ++i) {
        const auto start = Clock::now();
        engine.LoadSceneNow();       // the old scene torn down whole, the new one built and woken
        engine.Frame(1.0f / 60.0f);  // and its first frame, where every Start runs
        times.push_back(Seconds(start) * 1000.0);
    }
    std::sort(times.begin(), times.end());
    double sum = 0.0;
    for (double t : times) sum += t;
    std::printf(
        "scene reload with its first frame: median %.2f ms, mean %.2f ms, best %.2f ms (%zu "
        "reloads, %zu "
        "components)\n",
        times[times.size() / 2], sum / static_cast<double>(times.size()), times.front(),
        times.size(), engine.scene().ComponentCount());
    std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    const float skill = argc > 1 ? std::strtof(argv[1], nullptr) : 0.9f;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 5;
    WholeEndlessGame(skill, seed);
    SceneReload();
    return 0;
}
