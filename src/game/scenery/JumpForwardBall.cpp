#include "game/scenery/JumpForwardBall.h"

#include <algorithm>
#include <cmath>

#include "game/common/CameraEdge.h"
#include "game/scenery/HeightRange.h"
#include "game/shot/Ball.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void JumpForwardBall::Describe(platform::TypeBuilder<JumpForwardBall>& t) {
    t.Field("_jumpDistance", &JumpForwardBall::_jumpDistance)
        .Custom("_positionY", [](JumpForwardBall& j, const platform::FieldSource& s) {
            j._positionY = ReadHeightRange(s);
        });
}

void JumpForwardBall::Start() {
    _ball = FindObjectOfType<Ball>();
}

void JumpForwardBall::SetPositionAndDistance(float distance, glm::vec2 rangePositionY) {
    _jumpDistance = distance;
    _positionY = rangePositionY;
}

float JumpForwardBall::Fold(float value, float low, float high) {
    // An empty or reversed range has no width to fold into, and a zero span would make the fmod
    // below meaningless.
    if (!(high > low)) return low;
    const float span = high - low;
    // The distance into a mirrored band of twice the width, then back.
    float t = std::fmod(value - low, 2.0f * span);
    // fmod keeps the sign of its first operand, so values below `low` need one more band. In [0,
    // 10], -3 becomes 17 and folds to 3, while 12 folds to 8.
    if (t < 0.0f) t += 2.0f * span;
    return low + (t <= span ? t : 2.0f * span - t);
}

void JumpForwardBall::Update() {
    const glm::vec3 ball = _ball->object().position();
    // A jump that still leaves the ball far ahead jumps again next frame.
    if (object().position().z - ball.z >= -kBehind) return;
    Jump(ball.x, ball.z);
}

void JumpForwardBall::Jump(float ballX, float ballZ) {
    glm::vec3 at = object().position();
    const float m = CameraEdge::XPositionByZ(at.z);
    if (_positionY.x == kNoLowest) _positionY.x = CameraEdge::YPositionByZ(at.z);
    // One draw a statement: the order in which a call's arguments are evaluated is each
    // compiler's own, and the browser's draws them the other way round.
    const float dy = random().Range(_positionY.x, _positionY.y);
    const float dx = random().Range(-m, m);
    at += glm::vec3(dx, dy, _jumpDistance);
    at.y = Fold(at.y, _positionY.x, _positionY.y);
    const float edge = CameraEdge::XPositionByZ(std::max(at.z - ballZ, 0.0f));
    at.x = ballX + Fold(at.x - ballX, -edge, edge);
    object().SetPosition(at);
    if (jump.HasHandlers()) jump.Raise();
}

}  // namespace game
