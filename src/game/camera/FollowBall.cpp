#include "game/camera/FollowBall.h"

namespace game {

void FollowBall::Update() {
    const glm::vec3 ball = _ball->object().position();
    object().SetPosition({ball.x, offset.y, ball.z + offset.z});
}

}  // namespace game
