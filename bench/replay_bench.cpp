// A recorded run's size and the codec's speed: the link's length for a two-minute
// endless game the bot plays (the run as it stands at 120 s of game time, over
// several seeds), what the packer saves, and the time to encode and decode one.
//   usage: replay_bench [SKILL] [GAMES]
#include <benchmark/benchmark.h>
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
#include "app/replay/Base64Url.h"
#include "app/replay/Compressor.h"
#include "app/replay/RunCodec.h"
#include "app/replay/RunRecorder.h"
#include "platform/store/SettingsStore.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTwoMinutes = 120 * 60;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The run of an endless bot game as it stands after two minutes (or at its end,
/// should the bot fall sooner).
app::replay::RecordedRun TwoMinuteRun(float skill, uint64_t seed) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("skyputt-bench-replay-" + std::to_string(::getpid()));
    app::Options options = bench::EndlessBotOptions(dir, skill, seed);
    // A store in memory: nothing to clean up.
    app::GameSession session(
        options, [](platform::Log&) { return std::make_unique<platform::MemorySettingsStore>(); });
    session.Load(app::GameSession::SceneFile(options));
    while (session.engine().time().frameCount < kTwoMinutes) session.Frame(1.0f / 60.0f);
    return session.recorder().Current();
}

/// The touches with a move on every frame between each press and its lift, on
/// the line from the press to where the bot's own move went (a finger's drag).
std::vector<app::replay::RunEvent> FingerDrags(const std::vector<app::replay::RunEvent>& events) {
    using Type = platform::PointerEvent::Type;
    std::vector<app::replay::RunEvent> out;
    for (size_t i = 0; i < events.size(); ++i) {
        const app::replay::RunEvent& event = events[i];
        if (event.pointer.type != Type::Down) {
            out.push_back(event);
            continue;
        }
        size_t up = i + 1;
        while (up < events.size() && events[up].pointer.type != Type::Up) ++up;
        out.push_back(event);
        if (up >= events.size() || up == i + 1) continue;
        const glm::vec2 from = event.pointer.position, to = events[up - 1].pointer.position;
        const uint32_t frames = std::max<uint32_t>(events[up].frame - event.frame, 1);
        for (uint32_t f = 1; f < frames; ++f) {
            const glm::vec2 at = glm::round(from + (to - from) * (float(f) / float(frames)));
            out.push_back({event.frame + f, {Type::Move, at}});
        }
        i = up - 1;
    }
    return out;
}

/// Microseconds a call of `work` takes, the median of several rounds.
template <class F>
double Micros(F work, int calls) {
    std::vector<double> rounds;
    for (int round = 0; round < 7; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i) work();
        rounds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                         calls);
    }
    return Median(rounds);
}

}  // namespace

int main(int argc, char** argv) {
    const float skill = argc > 1 ? std::strtof(argv[1], nullptr) : 0.8f;
    const int games = argc > 2 ? std::atoi(argv[2]) : 9;
    bench::PrintSetUp();
    std::vector<double> links, touches, bodies, packed;
    std::string sample;
    for (int seed = 1; seed <= games; ++seed) {
        const app::replay::RecordedRun run = TwoMinuteRun(skill, static_cast<uint64_t>(seed));
        const std::string encoded = app::replay::EncodeRun(run);
        const std::string link = app::replay::RunLink(run, "https://skyputt.example/play/");
        std::printf(
            "seed %2d: %5zu touches, %5u frames, %4d points, %3d landings: %5zu bytes, "
            "link %5zu characters\n",
            seed, run.events.size(), run.claim.frames, run.claim.points, run.claim.landings,
            encoded.size(), link.size());
        links.push_back(static_cast<double>(link.size()));
        touches.push_back(static_cast<double>(run.events.size()));
        packed.push_back(static_cast<double>(encoded.size()));
        if (seed == 1) sample = link;
    }
    std::printf(
        "two-minute endless runs, skill %.2f, %d seeds: link median %.0f characters "
        "(least %.0f, most %.0f); %.0f touches, %.0f bytes packed (median)\n",
        skill, games, Median(links), *std::min_element(links.begin(), links.end()),
        *std::max_element(links.begin(), links.end()), Median(touches), Median(packed));

    std::string error;
    const auto run = app::replay::RunFromLink(sample, error);
    if (!run) {
        std::fprintf(stderr, "replay_bench: the sample link does not read back: %s\n",
                     error.c_str());
        return 1;
    }
    const std::string binary = app::replay::EncodeRun(*run);
    size_t sink = 0;
    const double encodeUs = Micros([&] { sink += app::replay::EncodeRun(*run).size(); }, 200);
    const double decodeUs =
        Micros([&] { sink += app::replay::DecodeRun(binary, error)->events.size(); }, 200);
    const double linkUs =
        Micros([&] { sink += app::replay::RunFromLink(sample, error)->events.size(); }, 200);
    const std::string damaged(app::replay::kMaxLinkLength, 'A');
    const double refuseUs =
        Micros([&] { sink += app::replay::RunFromLink("#run=" + damaged, error) ? 1 : 0; }, 200);
    std::printf(
        "codec, seed 1's run (%zu touches): encode %.1f us, decode %.1f us, link to run "
        "%.1f us, a 64 KiB link of noise refused in %.1f us\n",
        run->events.size(), encodeUs, decodeUs, linkUs, refuseUs);
    benchmark::DoNotOptimize(sink);

    // A finger is heard on every frame of a drag, where the bot moves once: the
    // same runs with a move a frame through each drag, at whole pixels.
    std::vector<double> fingerLinks, fingerTouches;
    for (int seed = 1; seed <= games; ++seed) {
        app::replay::RecordedRun finger = TwoMinuteRun(skill, static_cast<uint64_t>(seed));
        finger.events = FingerDrags(finger.events);
        fingerLinks.push_back(static_cast<double>(
            app::replay::RunLink(finger, "https://skyputt.example/play/").size()));
        fingerTouches.push_back(static_cast<double>(finger.events.size()));
    }
    const app::replay::RecordedRun finger{[&] {
        app::replay::RecordedRun r = *run;
        r.events = FingerDrags(r.events);
        return r;
    }()};
    const std::string fingerBinary = app::replay::EncodeRun(finger);
    const double fingerDecodeUs =
        Micros([&] { sink += app::replay::DecodeRun(fingerBinary, error)->events.size(); }, 100);
    benchmark::DoNotOptimize(sink);
    std::printf(
        "the same runs with a finger's moves: link median %.0f characters (least %.0f, "
        "most %.0f), %.0f touches; seed 1's decoded in %.1f us\n",
        Median(fingerLinks), *std::min_element(fingerLinks.begin(), fingerLinks.end()),
        *std::max_element(fingerLinks.begin(), fingerLinks.end()), Median(fingerTouches),
        fingerDecodeUs);
    return 0;
}
