/*
 * Turns a component's clip settings into a play request for the engine's audio, stamped with the
 * current game time. Immediate, delayed and automatic plays all go through the same delayed path.
 */
#include "platform/scene/AudioSource.h"

#include "platform/core/Time.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

AudioClip FieldReader<AudioClip>::Read(const FieldSource& s) {
    // A null field becomes an empty name, which PlayDelayed treats as nothing to play.
    return AudioClip{s.IsNull() ? std::string() : s.AsString()};
}

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("pitch", &AudioSource::pitch)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("group", &AudioSource::group);
}

void AudioSource::PlayDelayed(int samples) {
    if (clip.name.empty()) return;
    PlayedSound sound;
    sound.clip = clip.name;
    sound.pitch = pitch;
    sound.volume = volume;
    sound.group = group;
    // Negative delays count as zero, so the sound starts at once.
    sound.delaySamples = samples < 0 ? 0 : samples;
    sound.loop = loop;
    sound.time = time().time;
    audio().Play(sound);
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

}  // namespace platform
