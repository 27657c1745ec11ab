#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/tween/AnimationCurve.h"

namespace game {

class GolfStickDataHolder;

/// The golf stick beside the ball: keeps the current stick's model under the
/// pivot `stick` and swings the pivot about its local x axis.
class GolfStickAnimation : public platform::Component {
public:
    SKYPUTT_COMPONENT(GolfStickAnimation)

    /// Pivot angle at rest, and at the end of the follow-through (degrees).
    static constexpr float kRestAngle = 120.0f;
    static constexpr float kFollowThroughAngle = -70.0f;
    /// Length of the swing, and when the pivot snaps back to rest (seconds).
    static constexpr float kSwingSeconds = 1.0f;
    static constexpr float kBackToRestSeconds = 1.4f;

    /// Authored: the pivot; the current stick's model is its only child.
    platform::Ref<platform::SceneObject> stick;
    /// Authored: the easing of the swing over elapsed fraction 0..1.
    platform::AnimationCurve curve;

    /// Finds the holder, follows its stick changes and builds the model.
    void Start() override;
    void OnDestroy() override;

    /// The swing: 120 to -70 over 1 s eased by `curve`, then back to 120 at 1.4 s.
    void Animate();
    /// Replaces the model under the pivot by the current stick's and puts the
    /// pivot at rest.
    void UpdateStick();
    /// The pivot's local rotation := rotation about x by `value` degrees.
    void SetRotate(float value);

    /// The scene fields of the swing.
    static void Describe(platform::TypeBuilder<GolfStickAnimation>& t);

private:
    platform::Ref<GolfStickDataHolder> _holder;
};

}  // namespace game
