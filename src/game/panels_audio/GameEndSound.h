#pragma once
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace game {

class GameController;
class GameEnd;

/// Plays the source of its own object each time the game end raises the event
/// the sound answers; WinSound and LoseSound say which.
class GameEndSound : public platform::Component {
public:
    /// Authored: the controller whose game end is heard.
    platform::Ref<GameController> _controller;

    /// Fetches its own source and listens to the game end.
    void Start() override;
    void Play();

protected:
    /// The game end's event this sound answers.
    virtual platform::Event<>& Heard(GameEnd& end) const = 0;

private:
    platform::Ref<platform::AudioSource> audio;
};

}  // namespace game
