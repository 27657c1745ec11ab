#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace platform {

/// A sound of the clip bank, by name ("shot1", "landing", "win", "music", ...);
/// the window build synthesises the samples.
struct AudioClip {
    std::string name;
    bool operator==(const AudioClip&) const = default;
};
template <>
struct FieldReader<AudioClip> {
    static AudioClip Read(const FieldSource& s);
};

/// Plays its clip through the engine's audio.
class AudioSource : public Component {
public:
    SKYPUTT_COMPONENT(AudioSource)
    AudioClip clip;
    float pitch = 1.0f;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    std::string group = "Effects";  ///< mixer group: "Effects" or "Music"

    void Play() { PlayDelayed(0); }
    /// Starts after `samples` samples of the output rate.
    void PlayDelayed(int samples);
    void Start() override;

    static void Describe(TypeBuilder<AudioSource>& t);
};

}  // namespace platform
