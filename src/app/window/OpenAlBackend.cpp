/*
 * Turns play requests into OpenAL sources and keeps a list of voices, one for each source it owns.
 * Play adds a voice and starts it at once or leaves it waiting; Update, called with the running
 * clock, starts the waiting ones and frees those that have finished. `_context` is set only when
 * Open succeeds, and the methods that touch OpenAL return early without it. Buffers are kept by
 * clip name and outlive the voices that use them.
 */
#include "app/window/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "app/window/ClipSynth.h"
#include "platform/core/Log.h"

namespace app {

namespace {

constexpr size_t kMaxVoices = 24;  // more at once is noise, not sound

ALCdevice* Device(void* p) {
    return static_cast<ALCdevice*>(p);
}

/// Opens the default device. Probing for one makes the sound libraries print
/// lines of their own on a machine without sound; our one warning says it all.
ALCdevice* OpenQuietly() {
    // The final 0 leaves a level already set in the environment as it is.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
#if defined(__linux__)
    // The descriptor itself is redirected, which also catches output that bypasses this program's
    // streams. It holds for the whole process, so other threads lose their error output until it
    // is put back.
    int saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (null >= 0) close(null);
    return device;
#else
    return alcOpenDevice(nullptr);
#endif
}
ALCcontext* Context(void* p) {
    return static_cast<ALCcontext*>(p);
}

}  // namespace

OpenAlBackend::OpenAlBackend(platform::Log& log) : _log(log) {}

// The order matters: OpenAL refuses to delete a buffer still attached to a source, so the voices
// go first. The context is then released before it is destroyed, and the device is closed last.
OpenAlBackend::~OpenAlBackend() {
    if (!_context) return;
    StopAll();
    for (auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context(_context));
    alcCloseDevice(Device(_device));
}

bool OpenAlBackend::Open() {
    ALCdevice* device = OpenQuietly();
    if (!device) {
        _log.Warning("no audio device: the game runs silent");
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // A failure here gives back whatever was opened, and the members stay null.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        _log.Warning("the audio device would not start: the game runs silent");
        return false;
    }
    _device = device;
    _context = context;
    return true;
}

// Unknown names are stored too, so the warning comes once per name and not at each play.
unsigned OpenAlBackend::Buffer(const std::string& clip) {
    auto it = _buffers.find(clip);
    if (it != _buffers.end()) return it->second;
    bool known = true;
    std::vector<int16_t> pcm = ClipSynth::Make(clip, &known);
    if (!known) _log.Warning("no sound named \"" + clip + "\"; a blip plays instead");
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), ClipSynth::kSampleRate);
    _buffers.emplace(clip, buffer);
    return buffer;
}

// A group without a set volume plays unchanged. Decibels become a factor by 10^(dB / 20): 0 gives
// 1, -6 about 0.5 and -20 gives 0.1.
float OpenAlBackend::GroupGain(const std::string& group) const {
    auto it = _groupDecibels.find(group);
    if (it == _groupDecibels.end()) return 1.0f;
    // The mixer's floor of -80 dB means off.
    return it->second <= -80.0f ? 0.0f : std::pow(10.0f, it->second / 20.0f);
}

void OpenAlBackend::Play(const platform::PlayedSound& sound) {
    if (!_context) return;
    // The music keeps playing across restarts: a second loop of the same clip
    // takes over the running one instead of doubling it.
    if (sound.loop) {
        for (Voice& v : _voices) {
            if (v.loop && v.clip == sound.clip) {
                // Only volume and pitch are taken over; the running voice keeps its group and its
                // place in the clip, and the new request's delay is ignored.
                v.volume = sound.volume;
                alSourcef(v.source, AL_PITCH, std::max(sound.pitch, 0.01f));
                alSourcef(v.source, AL_GAIN, v.volume * GroupGain(v.group));
                return;
            }
        }
    }
    if (_voices.size() >= kMaxVoices) {
        // Voices are appended, so the first one that does not loop is the oldest. Loops are never
        // cut off: if they fill the list, the new sound is dropped.
        auto oldest =
            std::find_if(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.loop; });
        if (oldest == _voices.end()) return;
        alSourceStop(oldest->source);
        alDeleteSources(1, &oldest->source);
        _voices.erase(oldest);
    }
    Voice voice;
    alGenSources(1, &voice.source);
    voice.clip = sound.clip;
    voice.group = sound.group;
    voice.volume = sound.volume;
    voice.loop = sound.loop;
    // Counted from the clock of the last Update; a delay of half the sample rate is due 0.5
    // seconds after it.
    voice.startAt =
        _now + static_cast<double>(sound.delaySamples) / platform::AudioSystem::kSampleRate;
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(Buffer(sound.clip)));
    alSourcef(voice.source, AL_PITCH, std::max(sound.pitch, 0.01f));
    alSourcef(voice.source, AL_GAIN, voice.volume * GroupGain(voice.group));
    alSourcei(voice.source, AL_LOOPING, sound.loop ? AL_TRUE : AL_FALSE);
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);  // flat, not placed in the world
    _voices.push_back(voice);
    // A sound requested while paused stays unstarted, and the first Update after the pause starts
    // it.
    if (sound.delaySamples <= 0 && !_paused) Start(_voices.back());
}

void OpenAlBackend::Start(Voice& voice) {
    alSourcePlay(voice.source);
    voice.started = true;
}

void OpenAlBackend::StopAll() {
    for (Voice& v : _voices) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
    }
    _voices.clear();
}

// The value is stored even without a device, and voices already made get the new gain at once.
void OpenAlBackend::SetGroupVolume(const std::string& group, float decibels) {
    _groupDecibels[group] = decibels;
    if (!_context) return;
    for (Voice& v : _voices)
        if (v.group == group) alSourcef(v.source, AL_GAIN, v.volume * GroupGain(group));
}

void OpenAlBackend::Update(double seconds) {
    _now = seconds;
    if (!_context || _paused) return;
    for (Voice& v : _voices)
        if (!v.started && v.startAt <= _now) Start(v);
    // A voice still waiting has a source that never played, so it is kept before its state is
    // asked for.
    std::erase_if(_voices, [](Voice& v) {
        if (!v.started) return false;
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state != AL_STOPPED) return false;
        alDeleteSources(1, &v.source);
        return true;
    });
}

void OpenAlBackend::SetPaused(bool paused) {
    if (!_context || paused == _paused) return;
    _paused = paused;
    for (Voice& v : _voices) {
        // Waiting voices are skipped, since playing them here would ignore their delay; Update
        // starts them when due.
        if (!v.started) continue;
        if (paused)
            alSourcePause(v.source);
        else
            alSourcePlay(v.source);
    }
}

}  // namespace app
