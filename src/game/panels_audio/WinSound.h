#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace game {

class GameController;

/// Plays the source of its own object each time the game end raises WinEvent
/// (a story level won, and also the end of an endless game).
class WinSound : public platform::Component {
public:
    SKYPUTT_COMPONENT(WinSound)

    /// Authored: the controller whose game end is heard.
    platform::Ref<GameController> _controller;

    /// Fetches its own source and listens to the game end.
    void Start() override;
    void Play();

    static void Describe(platform::TypeBuilder<WinSound>& t);

private:
    platform::Ref<platform::AudioSource> audio;
};

}  // namespace game
