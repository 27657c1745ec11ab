// Cost of one headless frame of a scene with the ball, 20 platforms and 100 running
// tweens, and of one settings save.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/scene/Collider.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"
#include "platform/store/FileSettingsStore.h"
#include "support/GameTestContext.h"

namespace {

// Lays the platforms in a row along z, 12 apart, from 0 to 228, with the ball above the first.
// They are made at the root under numbered names because StartTweens finds them by path.
void BuildCourse(platform::Scene& s) {
    auto* ball = s.CreateObject("Ball");
    ball->localPosition = {0, 7, 0};
    ball->AddComponent<platform::SphereCollider>()->radius = 0.25f;
    ball->AddComponent<platform::Rigidbody>()->continuousCollision = true;
    for (int i = 0; i < 20; ++i) {
        auto* p = s.CreateObject("Platform" + std::to_string(i));
        p->localPosition = {0, 6, 12.0f * i};
        auto* top = p->AddComponent<platform::CylinderCollider>();
        top->radius = 2.0f;
        top->height = 0.5f;
        // The zone is a child of its platform, so it moves along when a tween moves the platform.
        auto* zone = s.CreateObject("Zone", p);
        auto* box = zone->AddComponent<platform::BoxCollider>();
        box->isTrigger = true;
        box->size = {4, 1, 4};
    }
}

void StartTweens(platform::Scene& s) {
    for (int i = 0; i < 100; ++i) {
        // The remainder spreads 100 tweens over 20 platforms, five on each: platform 3 gets those
        // of i = 3, 23, 43, 63 and 83. BuildCourse must have run first, since the result of Find
        // is dereferenced unchecked.
        auto* o = s.Find("/Platform" + std::to_string(i % 20));
        s.tweens().MoveY(*o, 6.5f, 3.0f).SetLoops(-1, platform::LoopType::PingPong);
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    support::GameTestContext ctx;
    ctx.Build([](platform::Scene& s) { BuildCourse(s); });
    StartTweens(ctx.scene());
    // Ten frames run before the timed loop, so the work of the scene's first frames stays out of
    // the figure.
    ctx.Frames(10);
    for (auto _ : state) ctx.Frames(1);
    // Read after the loop, so the output shows how many tweens were still running at the end of
    // the measurement.
    state.counters["tweens"] = static_cast<double>(ctx.scene().tweens().ActiveCount());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

void BM_SettingsSave(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "skyputt-bench-save";
    platform::Log log;
    platform::FileSettingsStore store(dir.string(), log);
    // Fills the store before timing, so that with "Money" it holds eleven keys at each save.
    for (int i = 0; i < 10; ++i) store.SetInt("Key" + std::to_string(i), i);
    for (auto _ : state) {
        store.SetInt("Money", static_cast<int32_t>(state.iterations()));
        store.Save();
    }
    // Removed after the loop, so the clean-up is not timed.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
