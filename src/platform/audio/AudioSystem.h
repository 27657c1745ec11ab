#pragma once
#include <map>
#include <string>
#include <vector>

namespace platform {

/// One sound started by a source, as the backend receives it and tests read it.
struct PlayedSound {
    std::string clip;
    float pitch = 1.0f;
    float volume = 1.0f;
    std::string group;     ///< mixer group: "Music" or "Effects"
    int delaySamples = 0;  ///< delayed start, counted in samples of the output rate
    bool loop = false;
    double time = 0.0;  ///< game time when it was started
};

/// Plays sounds on a device. The window build plays through OpenAL; without a
/// backend the game is silent but still records what played.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const PlayedSound& sound) = 0;
    virtual void StopAll() {}
    /// A mixer group's volume changed (gain in decibels).
    virtual void SetGroupVolume(const std::string& /*group*/, float /*decibels*/) {}
};

/// The audio mixer: exposed parameters in decibels. "Volume" drives the music
/// group, "EffectsVolume" the effects group.
class AudioMixer {
public:
    explicit AudioMixer(AudioBackend*& backend) : _backend(backend) {}
    void SetFloat(const std::string& name, float decibels);
    /// False when the parameter was never set.
    bool GetFloat(const std::string& name, float& decibels) const;
    /// Linear gain of a group (1 at 0 dB, silent at -80 dB and below).
    float GroupGain(const std::string& group) const;
    /// Tells the backend every group volume set so far (a backend attached late).
    void Reapply() const;

private:
    /// The group a parameter drives, or empty.
    static std::string GroupOf(const std::string& name);

    AudioBackend*& _backend;
    std::map<std::string, float> _params;
};

/// The engine's audio: a record of what played, the mixer, and the backend.
class AudioSystem {
public:
    AudioSystem() : _mixer(_backend) {}
    /// Attaches the device (null: silent); it hears the mixer's volumes at once.
    void SetBackend(AudioBackend* backend);
    AudioBackend* backend() const { return _backend; }
    void Play(const PlayedSound& sound);
    void StopAll();
    AudioMixer& mixer() { return _mixer; }
    const std::vector<PlayedSound>& played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

    /// Output sample rate the delayed play counts in.
    static constexpr int kSampleRate = 44100;

private:
    AudioBackend* _backend = nullptr;
    AudioMixer _mixer;
    std::vector<PlayedSound> _played;
};

}  // namespace platform
