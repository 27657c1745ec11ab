#include "game/shot/Control.h"

#include "game/common/DragSensitivity.h"
#include "game/shot/Ball.h"
#include "game/shot/ShotEffector.h"
#include "game/shot/Trajectory.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"
#include "platform/sequence/Sequence.h"

namespace game {

void Control::Describe(platform::TypeBuilder<Control>& t) {
    t.Field("_ball", &Control::_ball)
        .Field("_trajectoryRenderer", &Control::_trajectoryRenderer)
        .Field("effector", &Control::effector);
}

glm::vec3 Control::DragVector(const glm::vec3& start, const glm::vec3& end) {
    return {start.x - end.x, start.y - end.y, start.y - end.y};
}

void Control::Update() {
    // From the launch until the ball is stopped again, touches are ignored whole.
    if (_ball->BallSt() != Ball::BallState::STAY) return;
    if (input().touchCount() == 0) return;
    const platform::Touch& touch = input().GetTouch(0);
    const glm::vec3 position(touch.position, 0.0f);
    if (touch.phase == platform::TouchPhase::Began) _startPosition = position;

    // Every frame of the touch, the first and the last included, redraws the preview.
    const glm::vec3 velocity =
        DragVector(_startPosition, position) * DragSensitivity::Factor(store()) / kPreviewDivisor;
    _trajectoryRenderer->ShowTrajectory(_ball->object().position(), velocity);

    // A cancelled touch never shoots; its last preview stays until the next touch.
    if (touch.phase == platform::TouchPhase::Ended) {
        _endPosition = position;
        StartSequence(PunchQueue());
        _trajectoryRenderer->ResetTrajectory();
    }
}

platform::Sequence Control::PunchQueue() {
    co_await StartSequence(effector->PunchQueueAnimation());
    // A second release during the swing may have moved the positions: the push
    // is computed from them as they stand now.
    _ball->Fly(DragVector(_startPosition, _endPosition) * DragSensitivity::Factor(store()));
    ++_shots;
}

}  // namespace game
