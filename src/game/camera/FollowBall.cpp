/*
 * Repositions its object from the ball every frame; with the default offset, a ball at (3, 7, 10)
 * puts it at (3, -2, 54).
 */
#include "game/camera/FollowBall.h"

#include "game/shot/Ball.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void FollowBall::Describe(platform::TypeBuilder<FollowBall>& t) {
    t.Field("_ball", &FollowBall::_ball).Field("offset", &FollowBall::offset);
}

void FollowBall::Update() {
    const glm::vec3 ball = _ball->object().position();
    object().SetPosition({ball.x, offset.y, ball.z + offset.z});
}

}  // namespace game
