#include "game/panels_audio/LoseSound.h"

#include "game/game_flow/GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void LoseSound::Describe(platform::TypeBuilder<LoseSound>& t) {
    t.Field("_controller", &LoseSound::_controller);
}

void LoseSound::Start() {
    audio = object().GetComponent<platform::AudioSource>();
    _controller->GameEnd().LoseEvent.Add(this, &LoseSound::Play);
}

void LoseSound::Play() {
    audio->Play();
}

}  // namespace game
