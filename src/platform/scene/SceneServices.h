#pragma once

namespace platform {

class AdSdk;
class AdUnitIds;
class AudioSystem;
class Engine;
class Haptics;
class Input;
class Log;
class Random;
class SettingsStore;
struct Time;

/// The services a scene and its components reach, handed down by the runtime that
/// owns them (they outlive every scene). The runtime itself (`Engine`) sits above
/// the scene: the scene only passes it on to game code, never calls it.
struct SceneServices {
    Engine& engine;
    Time& time;
    Input& input;
    Random& random;
    Log& log;
    SettingsStore& store;
    AudioSystem& audio;
    Haptics& haptics;
    AdUnitIds& adUnits;
    /// The advertising SDK in use; the runtime may swap it, so this follows its pointer.
    AdSdk* const& ads;
};

}  // namespace platform
