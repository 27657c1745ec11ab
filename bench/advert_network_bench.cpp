// What the simulated advert network costs a frame: an empty scene's frame with no
// network, with the network idle, and with an answer from its thread due every
// frame (the main thread waits for each at the frame's start).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/ads/SimulatedAdSdk.h"
#include "support/GameTestContext.h"

namespace {

void BM_FrameWithoutNetwork(benchmark::State& state) {
    support::GameTestContext ctx;
    ctx.BuildEmpty();
    for (auto _ : state) ctx.Frames(1);
}
BENCHMARK(BM_FrameWithoutNetwork)->Unit(benchmark::kMicrosecond);

void BM_FrameWithAnIdleNetwork(benchmark::State& state) {
    platform::SimulatedAdSdk sdk(platform::AdSettings{}, 1);
    support::GameTestContext ctx;
    ctx.engine().SetAds(&sdk);
    ctx.BuildEmpty();
    for (auto _ : state) ctx.Frames(1);
    ctx.engine().SetAds(nullptr);
}
BENCHMARK(BM_FrameWithAnIdleNetwork)->Unit(benchmark::kMicrosecond);

void BM_FrameWithAnAnswerEveryFrame(benchmark::State& state) {
    platform::AdSettings settings;
    settings.latency = 0.0;  // due at the next frame
    platform::SimulatedAdSdk sdk(settings, 1);
    support::GameTestContext ctx;
    ctx.engine().SetAds(&sdk);
    ctx.BuildEmpty();
    int answers = 0;
    for (auto _ : state) {
        sdk.LoadRewardedInterstitial("unit", sdk.BuildRequest(),
                                     [&answers](auto, const platform::AdError*) { ++answers; });
        ctx.Frames(1);
    }
    ctx.engine().SetAds(nullptr);
    state.counters["answers"] = answers;
}
BENCHMARK(BM_FrameWithAnAnswerEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
