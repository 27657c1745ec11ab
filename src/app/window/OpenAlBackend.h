#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace platform {
class Log;
}  // namespace platform

namespace app {

/// Plays the game's sounds through OpenAL (OpenAL Soft here, the browser's Web
/// Audio through emscripten's OpenAL later): one source per playing sound with
/// its pitch and gain, the mixer group's decibels as a gain factor, delayed
/// starts held back until due, looping music. Clips are synthesised on first use.
class OpenAlBackend : public platform::AudioBackend {
public:
    explicit OpenAlBackend(platform::Log& log);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    /// Opens the default device; without one, logs one warning and stays silent.
    bool Open();
    bool open() const { return _context != nullptr; }

    void Play(const platform::PlayedSound& sound) override;
    void StopAll() override;
    void SetGroupVolume(const std::string& group, float decibels) override;

    /// Starts delayed sounds that are due and frees finished sources. `seconds`
    /// is the app's running clock, which stands still while it is away.
    void Update(double seconds);
    /// Holds every sound while the app is away, and lets them go on after.
    void SetPaused(bool paused);
    size_t playing() const { return _voices.size(); }

private:
    struct Voice {
        unsigned source = 0;
        std::string clip;
        std::string group;
        float volume = 1.0f;
        bool loop = false;
        double startAt = 0.0;  // app clock; started once it is due
        bool started = false;
    };
    unsigned Buffer(const std::string& clip);
    float GroupGain(const std::string& group) const;
    void Start(Voice& voice);

    platform::Log& _log;
    void* _device = nullptr;
    void* _context = nullptr;
    std::map<std::string, unsigned> _buffers;
    std::map<std::string, float> _groupDecibels;
    std::vector<Voice> _voices;
    double _now = 0.0;
    bool _paused = false;
};

}  // namespace app
