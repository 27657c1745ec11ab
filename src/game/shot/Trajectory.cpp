/*
 * Samples the flight formula into an array and hands it to the line renderer. The number of
 * samples comes from the current stick and is refreshed through the holder's change event, so
 * Start must have run before a preview is drawn.
 */
#include "game/shot/Trajectory.h"

#include <algorithm>
#include <vector>

#include "game/collection/GolfStickDataHolder.h"
#include "game/collection/GolfStickItem.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void Trajectory::Describe(platform::TypeBuilder<Trajectory>& t) {
    t.Field("length", &Trajectory::length, StickSettings::kPointsRange);
}

void Trajectory::Start() {
    _lineRendererComponent = object().GetComponent<platform::LineRenderer>();
    _holder = FindObjectOfType<GolfStickDataHolder>();
    _holder->StickChange.Add(this, &Trajectory::UpdateTrajectorySettings);
    // The event reports only later changes, so the stick already in use is read here.
    UpdateTrajectorySettings();
}

void Trajectory::OnDestroy() {
    if (_holder) _holder->StickChange.Remove(this, &Trajectory::UpdateTrajectorySettings);
}

void Trajectory::UpdateTrajectorySettings() {
    length = _holder->CurrentStick().StickSettings().trajectoryPointsCount;
}

void Trajectory::ShowTrajectory(const glm::vec3& origin, const glm::vec3& speed) {
    // A negative count from the scene draws nothing rather than asking for a huge array.
    const int count = std::max(length, 0);
    std::vector<glm::vec3> points(static_cast<size_t>(count));
    platform::LineRenderer& line = *_lineRendererComponent;
    line.SetPositionCount(count);
    for (int i = 0; i < count; ++i) {
        const glm::vec3 g = physics().gravity();
        const float t = static_cast<float>(i) * kPointStep;
        // Under gravity of -9.81 in y, from height 0 at 5 upwards, point 10 is at 0.095 and point
        // 11 at about -0.44, so the line is cut to 12 points.
        points[static_cast<size_t>(i)] = origin + speed * t + g * (t * t * 0.5f);
        if (points[static_cast<size_t>(i)].y < 0.0f) {
            // The last point drawn is the first one under height 0.
            line.SetPositionCount(i + 1);
            break;
        }
    }
    // After a cut the array still has its full size, with uncomputed points at its end.
    line.SetPositions(std::move(points));
}

void Trajectory::ResetTrajectory() {
    _lineRendererComponent->SetPositionCount(0);
}

}  // namespace game
