#include "game/panels_audio/LandingSound.h"

#include "game/course/EventQueueController.h"
#include "platform/core/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void LandingSound::Describe(platform::TypeBuilder<LandingSound>& t) {
    t.Field("_queue", &LandingSound::_queue);
}

void LandingSound::Start() {
    audio = object().GetComponent<platform::AudioSource>();
    // The handler lives and dies with the scene, as the hub does.
    _queue->PlatformLandEvent.Add(this, &LandingSound::OnPlatformLand);
}

void LandingSound::OnPlatformLand(Platform* /*landed*/) {
    audio->pitch = random().Range(kMinPitch, kMaxPitch);
    audio->Play();
}

}  // namespace game
