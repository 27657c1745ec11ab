#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace game {

class Ball;
class ShotEffector;
class Trajectory;

/// Turns one finger's drag into a shot, like a slingshot: the ball goes the
/// opposite way to the drag and a longer drag is a stronger shot, by the
/// player's drag sensitivity (DragSensitivity). It reads the touch screen only
/// while its object is active and the ball is at rest.
class Control : public platform::Component {
public:
    SKYPUTT_COMPONENT(Control)

    /// The preview's launch velocity is the drag vector divided by this.
    static constexpr float kPreviewDivisor = 50.0f;

    /// Authored: the ball, the preview line and the stick swing.
    platform::Ref<Ball> _ball;
    platform::Ref<Trajectory> _trajectoryRenderer;
    platform::Ref<ShotEffector> effector;

    /// Reads touch 0: previews every frame of it, shoots when the finger lifts.
    void Update() override;

    /// The drag from screen position `start` to `end`: the horizontal drag goes
    /// to x, the vertical one to both y and z, in world axes. Pulling down by d
    /// pixels gives (0, d, d): up and forward at 45 degrees.
    static glm::vec3 DragVector(const glm::vec3& start, const glm::vec3& end);

    /// Calls of Ball::Fly made so far (for the run's report).
    int shots() const { return _shots; }

    /// The scene fields of the control.
    static void Describe(platform::TypeBuilder<Control>& t);

private:
    /// The shot: waits for the swing, then launches with the positions stored then.
    platform::Sequence PunchQueue();

    glm::vec3 _startPosition{0.0f};
    glm::vec3 _endPosition{0.0f};
    int _shots = 0;
};

}  // namespace game
