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
/// the sound answers. The scene names the two kinds, WinSound and LoseSound,
/// which differ only in that event.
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

/// Answers WinEvent: a story level won, and also the end of an endless game.
class WinSound : public GameEndSound {
public:
    SKYPUTT_COMPONENT(WinSound)

    static void Describe(platform::TypeBuilder<WinSound>& t);

protected:
    platform::Event<>& Heard(GameEnd& end) const override;
};

/// Answers LoseEvent: a story ball fell.
class LoseSound : public GameEndSound {
public:
    SKYPUTT_COMPONENT(LoseSound)

    static void Describe(platform::TypeBuilder<LoseSound>& t);

protected:
    platform::Event<>& Heard(GameEnd& end) const override;
};

}  // namespace game
