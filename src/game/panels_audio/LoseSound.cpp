/*
 * Ties the shared end-of-game sound to the story loss; the base class does the listening and
 * playing.
 */
#include "game/panels_audio/LoseSound.h"

#include "game/game_flow/GameController.h"
#include "game/game_flow/GameEnd.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void LoseSound::Describe(platform::TypeBuilder<LoseSound>& t) {
    t.Field("_controller", &LoseSound::_controller);
}

platform::Event<>& LoseSound::Heard(GameEnd& end) const {
    return end.LoseEvent;
}

}  // namespace game
