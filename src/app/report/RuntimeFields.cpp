/*
 * Adds the live scene's size and activity, and the haptic pulses, to the report. The "runtime"
 * counts are null without a scene, so a 0 there was really counted. The haptics belong to the
 * engine and are reported either way.
 */
#include "app/ReportFields.h"
#include "platform/haptics/Haptics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/sequence/SequenceRunner.h"

namespace app {

namespace {

// Counts the object and everything below it: a root with two children, one of which has a child of
// its own, gives 1 + 1 + 2 = 4.
size_t CountObjects(const platform::SceneObject& object) {
    size_t count = 1;
    for (const auto& child : object.children()) count += CountObjects(*child);
    return count;
}

}  // namespace

void AddRuntimeFields(nlohmann::json& report, platform::Engine& engine) {
    nlohmann::json runtime;
    runtime["objects"] = nullptr;
    runtime["components"] = nullptr;
    runtime["tweens"] = nullptr;
    runtime["sequences"] = nullptr;
    if (engine.HasScene()) {
        platform::Scene& scene = engine.scene();
        size_t objects = 0;
        for (const auto& root : scene.roots()) objects += CountObjects(*root);
        runtime["objects"] = objects;
        runtime["components"] = scene.ComponentCount();
        runtime["tweens"] = scene.tweens().ActiveCount();
        runtime["sequences"] = scene.sequences().RunningCount();
    }
    report["runtime"] = runtime;
    // Every buzz the game asked for, felt or not (a headless run has nothing to buzz).
    const platform::Haptics& haptics = engine.haptics();
    // Made an array from the start, so that with no pulses it is written as [] and not as null.
    nlohmann::json recent = nlohmann::json::array();
    for (const platform::HapticPulse& pulse : haptics.recent())
        recent.push_back({{"strength", pulse.strength}, {"seconds", pulse.seconds}});
    report["haptics"] = {{"pulses", haptics.pulseCount()}, {"recent", recent}};
}

}  // namespace app
