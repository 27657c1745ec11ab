#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}

namespace game {

/// The purchase sound: plays the audio source of its own object (its clip is
/// authored on the source) whenever the shops take coins for something.
class BuySound : public platform::Component {
public:
    SKYPUTT_COMPONENT(BuySound)

    /// Finds the audio source of its own object.
    void Start() override;
    /// Plays the source.
    void Play();

    /// The operations a button may call.
    static void Describe(platform::TypeBuilder<BuySound>& t);

private:
    platform::Ref<platform::AudioSource> audio;
};

}  // namespace game
