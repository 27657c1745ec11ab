// Cost of one frame of the tween runner with a hundred tweens running, the most
// a busy course screen keeps alive at once.
#include <benchmark/benchmark.h>

#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"
#include "support/GameTestContext.h"

namespace {

void BM_AdvanceHundredTweens(benchmark::State& state) {
    support::GameTestContext ctx;
    std::vector<platform::SceneObject*> objects;
    ctx.Build([&](platform::Scene& s) {
        for (int i = 0; i < 50; ++i) objects.push_back(s.CreateObject("O" + std::to_string(i)));
    });
    auto& tweens = ctx.scene().tweens();
    float sink = 0.0f;
    for (int i = 0; i < 50; ++i) {
        tweens.MoveY(*objects[i], 3.0f, 1.0f + 0.01f * i)
            .SetEase(platform::Ease::InOutSine)
            .SetLoops(-1, platform::LoopType::PingPong);
        tweens.Float(objects[i], 0.0f, 1.0f, 2.0f, [&sink](float v) { sink += v; })
            .SetEase(platform::Ease::OutElastic)
            .SetLoops(-1);
    }
    for (auto _ : state) {
        tweens.Advance(1.0f / 60.0f);
        benchmark::DoNotOptimize(sink);
    }
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_AdvanceHundredTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
