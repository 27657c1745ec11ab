/*
 * Picks the game end's WinEvent as the event this sound answers to, and describes `_controller` as
 * a field.
 */
#include "game/panels_audio/WinSound.h"

#include "game/game_flow/GameController.h"
#include "game/game_flow/GameEnd.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void WinSound::Describe(platform::TypeBuilder<WinSound>& t) {
    t.Field("_controller", &WinSound::_controller);
}

platform::Event<>& WinSound::Heard(GameEnd& end) const {
    return end.WinEvent;
}

}  // namespace game
