#pragma once
#include "game/panels_audio/GameEndSound.h"

namespace game {

/// Plays the source of its own object each time the game end raises LoseEvent
/// (a story ball fell).
class LoseSound : public GameEndSound {
public:
    SKYPUTT_COMPONENT(LoseSound)

    static void Describe(platform::TypeBuilder<LoseSound>& t);

protected:
    platform::Event<>& Heard(GameEnd& end) const override;
};

}  // namespace game
