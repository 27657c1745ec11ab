#pragma once
#include <glm/glm.hpp>
#include <limits>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class Ball;

/// Keeps a piece of scenery ahead of the ball: once the ball is more than 10
/// units past it along z, the object leaps `_jumpDistance` forward with a
/// random sideways and vertical offset, and `jump` tells its island or cloud
/// to grow in again at the new place.
///
/// The landing place is kept where it can be seen and out of the way: the
/// height stays within `_positionY` (taken as heights: a walk of offsets alone
/// would carry the scenery out of the view within a few jumps), and the
/// sideways place within the view's edge at its new distance ahead of the ball.
class JumpForwardBall : public platform::Component {
public:
    SKYPUTT_COMPONENT(JumpForwardBall)

    static constexpr float kNoLowest = -std::numeric_limits<float>::infinity();
    /// How far past the object the ball must be, along z, before it leaps.
    static constexpr float kBehind = 10.0f;

    /// How far the object moves along +z in one jump.
    float _jumpDistance = 200.0f;
    /// Lowest and highest vertical offset; a lowest of -infinity becomes the
    /// view's lower edge at the object's depth on the first jump.
    glm::vec2 _positionY{kNoLowest, 9.0f};
    /// Raised after every jump.
    platform::Event<> jump;

    /// Finds the scene's ball.
    void Start() override;
    /// Leaps once per frame for as long as the ball is more than 10 past it.
    void Update() override;
    /// Set by the scenery spawner when it places the object.
    void SetPositionAndDistance(float distance, glm::vec2 rangePositionY);

    /// Folds `value` back into [low, high] (a mirror at each end), so a step
    /// past an end comes back in by as much as it overshot.
    static float Fold(float value, float low, float high);

    static void Describe(platform::TypeBuilder<JumpForwardBall>& t);

private:
    void Jump(float ballX, float ballZ);

    platform::Ref<Ball> _ball;
};

}  // namespace game
