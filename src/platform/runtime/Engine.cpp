#include "platform/runtime/Engine.h"

#include "platform/ads/AdUnitIds.h"
#include "platform/ads/SilentAdSdk.h"
#include "platform/audio/AudioSystem.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/Input.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/share/Sharing.h"
#include "platform/store/SettingsStore.h"

namespace platform {

Engine::Engine(SettingsStore& store, Log& log)
    : _store(store),
      _log(log),
      _input(std::make_unique<Input>()),
      _audio(std::make_unique<AudioSystem>()),
      _haptics(std::make_unique<Haptics>()),
      _silentAds(std::make_unique<SilentAdSdk>()),
      _ads(_silentAds.get()),
      _adUnits(std::make_unique<AdUnitIds>()),
      _sharing(std::make_unique<Sharing>()) {}

Engine::~Engine() {
    // The scene was built over the engine's services, so it goes while they are still alive.
    _scene.reset();
}

void Engine::SetAds(AdSdk* sdk) {
    _ads = sdk ? sdk : _silentAds.get();
}

void Engine::LoadSceneNow() {
    // Cleared before the build, so a load requested by the builder itself stays pending for the
    // end of the next frame.
    _loadRequested = false;
    Reload();
}

void Engine::Reload() {
    // The old scene goes whole before the new one is built: no state crosses over.
    _scene.reset();
    _input->ResetForScene();
    _scene =
        std::make_unique<Scene>(SceneServices{*this, _time, *_input, _random, _log, _store, *_audio,
                                              *_haptics, *_adUnits, _calendar, *_sharing, _ads});
    if (_builder) _builder(*_scene);
    ++_sceneLoads;
    SceneLoaded.Raise();
}

void Engine::Frame(float dt) {
    if (!_scene) return;
    _time.deltaTime = dt;
    _time.time += dt;
    // The advert network's answers due by now arrive before any game code runs.
    _ads->AdvanceTo(_time.time);
    _input->BeginFrame();
    _scene->RunPendingStarts();
    _time.accumulator += dt;
    PhysicsSteps();
    // The physics steps leave the fixed step in deltaTime, so the frame's own value is put back
    // for Update and what follows.
    _time.deltaTime = dt;
    _scene->Update();
    _scene->sequences().Resume();
    _scene->tweens().Advance(dt);
    _scene->LateUpdate();
    _scene->ProcessDestroys();
    _store.Tick(_time.time);
    ++_time.frameCount;
    if (_loadRequested) {
        _loadRequested = false;
        Reload();
    }
}

void Engine::PhysicsSteps() {
    const double step = _time.fixedDeltaTime;
    // Leftover time carries to the next frame: a step of 0.02 and a frame of 0.05 give two steps
    // and keep 0.01. The small tolerance stops rounding from delaying a step that is due.
    while (_time.accumulator + 1e-9 >= step) {
        _time.accumulator -= step;
        _time.deltaTime = _time.fixedDeltaTime;
        _scene->FixedUpdate();
        _scene->physics().Step(*_scene, _time.fixedDeltaTime);
        // Advanced after the step, so FixedUpdate reads the time at which its step begins.
        _time.fixedTime += step;
        ++_time.fixedStepCount;
    }
}

void Engine::Quit() {
    // Components hear of the quit first, so settings they write in response are part of the save.
    if (_scene) _scene->ApplicationQuit();
    _store.Save();
}

}  // namespace platform
