#include "game/scoring/ScoreSystemTracker.h"

#include <cmath>

#include "game/shot/Ball.h"
#include "platform/scene/Collider.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void ScoreSystemTracker::Describe(platform::TypeBuilder<ScoreSystemTracker>& t) {
    t.Field("_boxCollider", &ScoreSystemTracker::_boxCollider);
}

int ScoreSystemTracker::Rate(float d) {
    if (d <= 0.1f) return 100;
    if (d < 0.3f) return 50;
    if (d < kThirtyTenBoundary) return 30;
    if (d < 0.93f) return 10;
    return 1;
}

void ScoreSystemTracker::OnTriggerEnter(platform::Collider& other) {
    // Only the ball is rated; anything else passing through is ignored.
    if (!other.object().GetComponent<Ball>()) return;
    platform::Bounds zone = _boxCollider->bounds();
    platform::Bounds ball = other.bounds();
    // Both horizontal offsets are measured against the zone's half-width along x.
    float h = std::abs(0.5f * zone.size.x);
    float ox = (zone.center.x - ball.center.x) / h;
    float oz = (zone.center.z - ball.center.z) / h;
    scores = Rate(std::sqrt(ox * ox + oz * oz));
    scoresEvent.Raise(scores);
}

}  // namespace game
