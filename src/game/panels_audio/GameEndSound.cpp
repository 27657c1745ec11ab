/*
 * Binds an object's audio source to one event of the game end. Start asks the subclass, through
 * Heard, which event to follow; that event then calls Play.
 */
#include "game/panels_audio/GameEndSound.h"

#include "game/game_flow/GameController.h"
#include "game/game_flow/GameEnd.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void GameEndSound::Start() {
    // Fetched before subscribing, since Play uses the source without checking it.
    audio = object().GetComponent<platform::AudioSource>();
    Heard(_controller->GameEnd()).Add(this, &GameEndSound::Play);
}

void GameEndSound::Play() {
    audio->Play();
}

void WinSound::Describe(platform::TypeBuilder<WinSound>& t) {
    t.Field("_controller", &WinSound::_controller);
}

platform::Event<>& WinSound::Heard(GameEnd& end) const {
    return end.WinEvent;
}

void LoseSound::Describe(platform::TypeBuilder<LoseSound>& t) {
    t.Field("_controller", &LoseSound::_controller);
}

platform::Event<>& LoseSound::Heard(GameEnd& end) const {
    return end.LoseEvent;
}

}  // namespace game
