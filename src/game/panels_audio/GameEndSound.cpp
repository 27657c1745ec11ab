#include "game/panels_audio/GameEndSound.h"

#include "game/game_flow/GameController.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneObject.h"

namespace game {

void GameEndSound::Start() {
    audio = object().GetComponent<platform::AudioSource>();
    Heard(_controller->GameEnd()).Add(this, &GameEndSound::Play);
}

void GameEndSound::Play() {
    audio->Play();
}

}  // namespace game
