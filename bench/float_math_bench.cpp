// What the game's own float functions cost against the C library's (reached past the
// program's definitions of the same names), over the angles a frame passes them.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <vector>

#include "platform/core/FloatMath.h"

namespace {

using Unary = float (*)(float);

/// The C library's own function of that name: the next definition after the program's.
Unary System(const char* name) {
    return reinterpret_cast<Unary>(dlsym(RTLD_NEXT, name));
}

std::vector<float> Angles() {
    std::vector<float> angles;
    for (int i = 0; i < 1024; ++i) angles.push_back(-6.5f + 13.0f * static_cast<float>(i) / 1024);
    return angles;
}

void Run(benchmark::State& state, Unary f) {
    if (!f) {
        state.SkipWithError("no such function");
        return;
    }
    const std::vector<float> angles = Angles();
    float sink = 0.0f;
    for (auto _ : state) {
        for (float a : angles) sink += f(a);
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(angles.size()));
}

void BM_GameSin(benchmark::State& state) {
    Run(state, platform::float_math::Sin);
}
void BM_SystemSin(benchmark::State& state) {
    Run(state, System("sinf"));
}
void BM_GameAtan(benchmark::State& state) {
    Run(state, platform::float_math::Atan);
}
void BM_SystemAtan(benchmark::State& state) {
    Run(state, System("atanf"));
}
BENCHMARK(BM_GameSin);
BENCHMARK(BM_SystemSin);
BENCHMARK(BM_GameAtan);
BENCHMARK(BM_SystemAtan);

}  // namespace

BENCHMARK_MAIN();
