#include "game/shot/ShotSounds.h"

#include <limits>

#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void ShotSounds::Describe(platform::TypeBuilder<ShotSounds>& t) {
    t.Field("sounds", &ShotSounds::sounds)
        .Operation("Play", static_cast<void (ShotSounds::*)()>(&ShotSounds::Play))
        .Operation("RawPlay", &ShotSounds::RawPlay);
}

void ShotSounds::Start() {
    _audio = object().GetComponent<platform::AudioSource>();
}

void ShotSounds::Choose() {
    platform::AudioSource& source = *_audio;
    source.pitch = random().Range(kMinPitch, kMaxPitch);
    const int k = random().Range(0, static_cast<int>(sounds.size()));
    source.clip = sounds.at(static_cast<size_t>(k));
}

void ShotSounds::Play() {
    Choose();
    _audio->Play();
}

void ShotSounds::Play(float delay) {
    Choose();
    // Cut to whole samples; a value past the int range (or not a number) would
    // make the cast undefined, so it is held to the range first.
    int samples = 0;
    if (delay >= static_cast<float>(std::numeric_limits<int>::max())) {
        samples = std::numeric_limits<int>::max();
    } else if (delay > 0.0f) {
        samples = static_cast<int>(delay);
    }
    _audio->PlayDelayed(samples);
}

void ShotSounds::RawPlay() {
    _audio->Play();
}

}  // namespace game
