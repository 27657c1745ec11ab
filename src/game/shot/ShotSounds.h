#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Component.h"

namespace game {

/// The shot sound: a random clip of `sounds` at a random pitch, through the audio
/// source of its own object.
class ShotSounds : public platform::Component {
public:
    SKYPUTT_COMPONENT(ShotSounds)

    /// Lowest and highest pitch of a shot; both can come up.
    static constexpr float kMinPitch = 0.6f;
    static constexpr float kMaxPitch = 1.4f;

    /// Authored: the clips to choose from; at least one.
    std::vector<platform::AudioClip> sounds;

    /// Finds the audio source of its own object.
    void Start() override;

    /// Plays a random clip at a random pitch.
    void Play();
    /// The same, starting `delay` audio samples later (cut to a whole number).
    void Play(float delay);
    /// Plays the source's current clip at its current pitch.
    void RawPlay();

    /// The scene fields and the operations a button may call.
    static void Describe(platform::TypeBuilder<ShotSounds>& t);

private:
    /// Sets a random pitch, then a random clip, on the source.
    void Choose();

    platform::Ref<platform::AudioSource> _audio;
};

}  // namespace game
