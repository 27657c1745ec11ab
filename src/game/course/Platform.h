#pragma once
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class PlatformAnimation;
class ScoreSystemTracker;

/// One floating landing pad of the course. It reports every new contact of the
/// ball, a bounce included, and starts its own landing animation.
class Platform : public platform::Component {
public:
    SKYPUTT_COMPONENT(Platform)

    /// Looks up the landing animation on the same object (it may be absent).
    void Start() override;
    /// A new contact: the ball's reports the landing, anything else is ignored.
    void OnCollisionEnter(platform::Collider& other) override;

    /// The platform's score zone; the landing-event hub subscribes to it.
    platform::Ref<game::ScoreSystemTracker> ScoreSystemTracker;
    /// Raised with this platform when the ball touches it.
    platform::Event<Platform*> LandEvent;

    static void Describe(platform::TypeBuilder<Platform>& t);

private:
    platform::Ref<PlatformAnimation> _animation;
};

}  // namespace game
