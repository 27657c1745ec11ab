#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class LineRenderer;
}  // namespace platform

namespace game {

class GolfStickDataHolder;

/// Draws the predicted flight of the ball into the line of its own object: the
/// thrown-body path under the physics gravity, a point every 0.1 s, cut where it
/// first drops below height 0. The current stick decides how many points.
class Trajectory : public platform::Component {
public:
    SKYPUTT_COMPONENT(Trajectory)

    /// Seconds between two points of the preview.
    static constexpr float kPointStep = 0.1f;

    /// Points of a full preview; follows the current stick.
    int32_t length = 0;

    /// Finds the line and the stick holder and takes the current stick's length.
    void Start() override;
    void OnDestroy() override;

    /// Redraws the preview from `origin` with launch velocity `speed`.
    void ShowTrajectory(const glm::vec3& origin, const glm::vec3& speed);
    /// Hides the preview.
    void ResetTrajectory();
    /// Takes the preview length from the current stick (the holder's StickChange).
    void UpdateTrajectorySettings();

    /// The scene fields of the preview.
    static void Describe(platform::TypeBuilder<Trajectory>& t);

private:
    platform::Ref<platform::LineRenderer> _lineRendererComponent;
    platform::Ref<GolfStickDataHolder> _holder;
};

}  // namespace game
