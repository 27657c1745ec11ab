#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class Ball;

/// Follows the ball along x and z only, at a fixed height and a fixed distance
/// ahead, so what hangs on it does not bob with the ball's flight.
class FollowBall : public platform::Component {
public:
    SKYPUTT_COMPONENT(FollowBall)

    /// The ball followed; set in the scene.
    platform::Ref<Ball> _ball;
    /// y is the fixed height, z the distance ahead; x is not used.
    glm::vec3 offset{0.0f, -2.0f, 44.0f};

    /// Every frame: (ball x, offset.y, ball z + offset.z).
    void Update() override;

    static void Describe(platform::TypeBuilder<FollowBall>& t);
};

}  // namespace game
