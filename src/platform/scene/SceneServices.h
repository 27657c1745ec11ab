#pragma once

namespace platform {

class AdSdk;
class AdUnitIds;
class AudioSystem;
class Calendar;
class Haptics;
class Input;
class Log;
class Random;
class SceneHost;
class SettingsStore;
class Sharing;
struct Time;

/// The services a scene and its components reach, handed down by the runtime that
/// owns them (they outlive every scene), and what they may ask of that runtime.
struct SceneServices {
    SceneHost& host;
    Time& time;
    Input& input;
    Random& random;
    Log& log;
    SettingsStore& store;
    AudioSystem& audio;
    Haptics& haptics;
    AdUnitIds& adUnits;
    Calendar& calendar;
    Sharing& sharing;
    /// The advertising SDK in use; the runtime may swap it, so this follows its pointer.
    AdSdk* const& ads;
};

}  // namespace platform
