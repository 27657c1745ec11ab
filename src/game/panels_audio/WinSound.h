#pragma once
#include "game/panels_audio/GameEndSound.h"

namespace game {

/// Plays the source of its own object each time the game end raises WinEvent
/// (a story level won, and also the end of an endless game).
class WinSound : public GameEndSound {
public:
    SKYPUTT_COMPONENT(WinSound)

    static void Describe(platform::TypeBuilder<WinSound>& t);

protected:
    platform::Event<>& Heard(GameEnd& end) const override;
};

}  // namespace game
