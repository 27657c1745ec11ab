#include "game/panels_audio/BuySound.h"

#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void BuySound::Describe(platform::TypeBuilder<BuySound>& t) {
    t.Operation("Play", &BuySound::Play);
}

void BuySound::Start() {
    audio = object().GetComponent<platform::AudioSource>();
}

void BuySound::Play() {
    // A purchase can come before this object's first frame (a shop bought from
    // on the frame it opened), so the source is looked up then if need be.
    if (!audio) audio = object().GetComponent<platform::AudioSource>();
    audio->Play();
}

}  // namespace game
