#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace game {

class GameController;

/// Plays the source of its own object each time the game end raises LoseEvent
/// (a story ball fell).
class LoseSound : public platform::Component {
public:
    SKYPUTT_COMPONENT(LoseSound)

    /// Authored: the controller whose game end is heard.
    platform::Ref<GameController> _controller;

    /// Fetches its own source and listens to the game end.
    void Start() override;
    void Play();

    static void Describe(platform::TypeBuilder<LoseSound>& t);

private:
    platform::Ref<platform::AudioSource> audio;
};

}  // namespace game
