#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace game {

class EventQueueController;
class Platform;

/// The landing sound: every landing the hub books plays the source of its own
/// object at a new random pitch, so a run of landings never sounds the same.
class LandingSound : public platform::Component {
public:
    SKYPUTT_COMPONENT(LandingSound)

    /// Lowest and highest pitch of a landing; both can come up.
    static constexpr float kMinPitch = 0.7f;
    static constexpr float kMaxPitch = 1.3f;

    /// Authored: the landing-event hub.
    platform::Ref<EventQueueController> _queue;

    /// Fetches its own source and listens to the hub's landings.
    void Start() override;
    /// A landing: a random pitch, then play (the platform is not used).
    void OnPlatformLand(Platform* landed);

    static void Describe(platform::TypeBuilder<LandingSound>& t);

private:
    platform::Ref<platform::AudioSource> audio;
};

}  // namespace game
