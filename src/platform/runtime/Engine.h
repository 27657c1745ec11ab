#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Calendar.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneHost.h"

namespace platform {

class AdSdk;
class AdUnitIds;
class AudioSystem;
class Haptics;
class Input;
class Scene;
class SettingsStore;
class Sharing;

/// The runtime: the game clock, input, random source, log, settings store and
/// audio, which outlive scenes, and the one live scene. `Frame` runs one frame:
///
///   adverts due -> input snapshot -> pending Starts -> 0..n physics steps (each: FixedUpdates,
///   world step, contact and trigger callbacks) -> Updates -> timed sequences ->
///   tweens -> LateUpdates -> deferred destroys -> a requested scene load completes.
///
/// Rendering is the app's business after `Frame` returns.
class Engine final : public SceneHost {
public:
    /// Builds a scene's content into a fresh scene; throws on a content error.
    using SceneBuilder = std::function<void(Scene&)>;

    Engine(SettingsStore& store, Log& log);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return _time; }
    const Time& time() const { return _time; }
    Input& input() { return *_input; }
    Random& random() { return _random; }
    Log& log() { return _log; }
    SettingsStore& store() { return _store; }
    AudioSystem& audio() { return *_audio; }
    /// The device's vibration, as the host gives it (none: pulses are only counted).
    Haptics& haptics() { return *_haptics; }
    /// The advertising SDK: the one set, or one that never answers.
    AdSdk& ads() { return *_ads; }
    /// Sets the advertising SDK (not owned; it must outlive the engine's scenes),
    /// or null for one that never answers.
    void SetAds(AdSdk* sdk);
    /// The advert unit identifiers, read from configuration at start.
    AdUnitIds& adUnits() { return *_adUnits; }
    /// Today's UTC day for the game; the host may fix it to another day.
    Calendar& calendar() { return _calendar; }
    /// The host's clipboard or share sheet (none: texts are only counted).
    Sharing& sharing() { return *_sharing; }

    void SetSceneBuilder(SceneBuilder builder) { _builder = std::move(builder); }
    /// Builds the first scene at once (a content error propagates to the caller).
    void LoadSceneNow();
    /// Asks for the active scene to be loaded again; the current scene keeps
    /// running until the end of this frame.
    void LoadScene() override { _loadRequested = true; }
    bool sceneLoadPending() const { return _loadRequested; }
    bool HasScene() const { return _scene != nullptr; }
    Scene& scene() { return *_scene; }
    int sceneLoads() const { return _sceneLoads; }

    /// Runs one frame of `dt` seconds of game time.
    void Frame(float dt);
    /// The application-quit notification: every component hears it, then the
    /// settings store is saved.
    void Quit();

    /// Raised after every scene load completes (the new scene is built and woken).
    Event<> SceneLoaded;

private:
    void PhysicsSteps();
    void Reload();

    SettingsStore& _store;
    Log& _log;
    Time _time;
    Random _random;
    std::unique_ptr<Input> _input;
    std::unique_ptr<AudioSystem> _audio;
    std::unique_ptr<Haptics> _haptics;
    std::unique_ptr<AdSdk> _silentAds;
    AdSdk* _ads = nullptr;
    std::unique_ptr<AdUnitIds> _adUnits;
    Calendar _calendar;
    std::unique_ptr<Sharing> _sharing;
    std::unique_ptr<Scene> _scene;
    SceneBuilder _builder;
    bool _loadRequested = false;
    int _sceneLoads = 0;
};

}  // namespace platform
