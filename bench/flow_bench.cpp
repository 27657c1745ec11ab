// Headless speed of a whole endless game played by the bot on the real scene
// (logic, physics, tweens, sequences: everything but drawing), and the time of a
// scene reload. Prints what it measured on (tree, build, machine load, the
// scene's size), then the figures in wall time and in this thread's processor
// time: on a shared machine the wall clock follows whatever else runs.
//   usage: flow_bench [SKILL] [SEED]
//          flow_bench --reloads-only N   (N reloads and nothing else: run it under
//          valgrind --tool=callgrind with two values of N for the work of one reload)
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSetUp.h"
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

double ThreadCpuSeconds() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0.0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

size_t ObjectCount(const platform::SceneObject& object) {
    size_t count = 1;
    for (const auto& child : object.children()) count += ObjectCount(*child);
    return count;
}

size_t ObjectCount(const platform::Scene& scene) {
    size_t count = 0;
    for (const auto& root : scene.roots()) count += ObjectCount(*root);
    return count;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    std::printf("scene: %zu objects, %zu components\n", ObjectCount(engine.scene()),
                engine.scene().ComponentCount());
    const auto start = Clock::now();
    const double startCpu = ThreadCpuSeconds();
    while (tally.GamesEnded() < 1 && engine.time().time < kLimit) session.Frame(1.0f / 60.0f);
    const double wall = Seconds(start);
    const double cpu = ThreadCpuSeconds() - startCpu;
    const double frames = static_cast<double>(engine.time().frameCount);
    std::printf(
        "endless game, skill %.2f, seed %llu: %.0f frames (%.0f s of game time) in %.3f s\n", skill,
        static_cast<unsigned long long>(seed), frames, engine.time().time, wall);
    std::printf(
        "  %.0f frames per second (%.0f per second of processor time), %.0f times real "
        "time at 60 Hz\n",
        frames / wall, frames / cpu, frames / wall / 60.0);
    std::filesystem::remove_all(dir);
}

void SceneReload(int reloads) {
    const auto dir = TempDir("reload");
    app::Options options = bench::EndlessBotOptions(dir, 1.0f, 1);
    options.autoplay.reset();
    app::GameSession session(options);
    const auto loadStart = Clock::now();
    session.Load(app::GameSession::SceneFile(options));  // read, parsed, checked and built
    platform::Engine& engine = session.engine();
    engine.Frame(1.0f / 60.0f);
    std::printf("scene's first load with its first frame: %.2f ms\n", Seconds(loadStart) * 1000.0);
    std::vector<double> times, cpuTimes;
    for (int i = 0; i < reloads; ++i) {
        const auto start = Clock::now();
        const double startCpu = ThreadCpuSeconds();
        engine.LoadSceneNow();       // the old scene torn down whole, the new one built and woken
        engine.Frame(1.0f / 60.0f);  // and its first frame, where every Start runs
        times.push_back(Seconds(start) * 1000.0);
        cpuTimes.push_back((ThreadCpuSeconds() - startCpu) * 1000.0);
    }
    double sum = 0.0;
    for (double t : times) sum += t;
    std::printf(
        "scene reload with its first frame: median %.2f ms, mean %.2f ms, best %.2f ms; "
        "processor time median %.2f ms (%zu reloads of %zu objects, %zu components)\n",
        Median(times), sum / static_cast<double>(times.size()),
        *std::min_element(times.begin(), times.end()), Median(cpuTimes), times.size(),
        ObjectCount(engine.scene()), engine.scene().ComponentCount());
    std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    bench::PrintSetUp();
    if (argc > 2 && std::string(argv[1]) == "--reloads-only") {
        SceneReload(std::max(1, std::atoi(argv[2])));
        return 0;
    }
    const float skill = argc > 1 ? std::strtof(argv[1], nullptr) : 0.9f;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 5;
    WholeEndlessGame(skill, seed);
    SceneReload(100);
    return 0;
}
