/*
 * Turns a collision with the ball into a LandEvent carrying this platform, then plays the landing
 * animation that Start looked up.
 */
#include "game/course/Platform.h"

#include "game/scenery/PlatformAnimation.h"
#include "game/scoring/ScoreSystemTracker.h"
#include "game/shot/Ball.h"
#include "platform/scene/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void Platform::Describe(platform::TypeBuilder<Platform>& t) {
    t.Field("ScoreSystemTracker", &Platform::ScoreSystemTracker);
}

void Platform::Start() {
    _animation = object().GetComponent<PlatformAnimation>();
}

void Platform::OnCollisionEnter(platform::Collider& other) {
    if (!other.object().GetComponent<Ball>()) return;
    LandEvent.Raise(this);
    // The animation is optional, so a platform without one still reports its landings.
    if (auto* animation = _animation.get()) animation->PlayLandAnimation();
}

}  // namespace game
