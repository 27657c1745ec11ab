#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "support/ErrorLogCheck.h"

namespace platform {
class Canvas;
}  // namespace platform

namespace support {

/// A headless game for tests: a memory store, a captured log, frames of 1/60 s,
/// touches fed through the real input path, and what played recorded. An error
/// logged that the test did not declare with ExpectErrorLog fails the test when the
/// context goes.
class GameTestContext {
public:
    GameTestContext();
    ~GameTestContext();

    /// The test provokes an error whose line contains `part`: it may be logged, and
    /// must be by the time the context goes.
    void ExpectErrorLog(std::string part) { _errors.Expect(std::move(part)); }

    /// Builds the scene with `builder` (objects made in code), wakes it, and
    /// keeps the builder for scene reloads.
    void Build(std::function<void(platform::Scene&)> builder);
    /// Builds an empty scene.
    void BuildEmpty() {
        Build([](platform::Scene&) {});
    }

    void Frames(int count);
    /// Runs frames of 1/60 s until `seconds` of game time have passed.
    void Simulate(double seconds);
    /// Runs frames until `done` holds or `maxSeconds` pass; false on time-out.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);

    void Down(float x, float y) { Push(platform::PointerEvent::Type::Down, x, y); }
    void Move(float x, float y) { Push(platform::PointerEvent::Type::Move, x, y); }
    void Up(float x, float y) { Push(platform::PointerEvent::Type::Up, x, y); }
    void Cancel() { Push(platform::PointerEvent::Type::Cancel, 0, 0); }
    /// A tap at the middle of the object's rectangle, through the canvas: down,
    /// a frame, up, a frame.
    void TapMiddle(const platform::Canvas& canvas, platform::SceneObject& object);

    platform::Engine& engine() { return *_engine; }
    platform::Scene& scene() { return _engine->scene(); }
    platform::MemorySettingsStore& store() { return _store; }
    platform::Log& log() { return _log; }
    const std::vector<platform::PlayedSound>& played() { return _engine->audio().played(); }
    /// Error lines of the log (failures of callbacks end up here).
    std::vector<std::string> Errors() const;

    template <class T>
    T* Find() {
        return scene().FindObjectOfType<T>(true);
    }

    static constexpr float kFrame = 1.0f / 60.0f;

private:
    void Push(platform::PointerEvent::Type type, float x, float y) {
        _engine->input().Push({type, {x, y}});
    }

    platform::MemorySettingsStore _store;
    platform::Log _log;
    std::unique_ptr<platform::Engine> _engine;
    ErrorLogCheck _errors;
};

}  // namespace support
