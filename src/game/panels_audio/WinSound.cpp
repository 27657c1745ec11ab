#include "game/panels_audio/WinSound.h"

#include "game/game_flow/GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void WinSound::Describe(platform::TypeBuilder<WinSound>& t) {
    t.Field("_controller", &WinSound::_controller);
}

void WinSound::Start() {
    audio = object().GetComponent<platform::AudioSource>();
    _controller->GameEnd().WinEvent.Add(this, &WinSound::Play);
}

void WinSound::Play() {
    audio->Play();
}

}  // namespace game
