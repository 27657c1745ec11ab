#pragma once
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class BoxCollider;
}  // namespace platform

namespace game {

/// A platform's score zone: a box trigger over the target. When the ball enters
/// it, the entry is rated by how close the ball's centre came to the zone's centre
/// in the horizontal plane, relative to the zone's half-width along x.
class ScoreSystemTracker : public platform::Component {
public:
    SKYPUTT_COMPONENT(ScoreSystemTracker)

    /// Upper end of the 30-point band and lower end of the 10-point band.
    static constexpr float kThirtyTenBoundary = 0.62f;

    /// Points of the most recent entry; 0 until the first.
    int scores = 0;
    /// Raised with the points of each entry.
    platform::Event<int> scoresEvent;

    /// The points for a relative distance d from the zone's centre.
    static int Rate(float d);

    void OnTriggerEnter(platform::Collider& other) override;

    static void Describe(platform::TypeBuilder<ScoreSystemTracker>& t);

private:
    platform::Ref<platform::BoxCollider> _boxCollider;
};

}  // namespace game
