#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace game {

class Ball;

/// Lines up a shot from the keyboard or a pad: the arrows (or the left stick's
/// direction) turn the aim, up and down (or the stick's reach) set the pull, and
/// Space, Enter or A shoots. It plays a finger: a key aim becomes a touch put
/// down a little above the middle of the screen and dragged to where the aim
/// says, on the engine's input, so the shot, its dotted preview and a recording
/// of the game hear a drag like any other. It sits beside the Control and is
/// live while that is, with the ball at rest.
class KeyAim : public platform::Component {
public:
    SKYPUTT_COMPONENT(KeyAim)

    /// Authored: the ball, whose rest says when a shot may be lined up.
    platform::Ref<Ball> _ball;

    static constexpr float kMaxAngle = 0.7f;       ///< radians either side of straight ahead
    static constexpr float kTurnRate = 0.5f;       ///< radians a second while an arrow is held
    static constexpr float kPullRate = 0.5f;       ///< of a full pull a second
    static constexpr float kMinPull = 0.05f;       ///< the gentlest pull
    static constexpr float kStartPull = 0.5f;      ///< the pull of the first shot
    static constexpr float kAnchorHeight = 0.62f;  ///< of the screen, where the finger goes down
    static constexpr float kReach = 0.5f;          ///< of the screen's height, a full pull

    void OnEnable() override;
    /// A finger still down is lifted off without a shot.
    void OnDisable() override;
    void Update() override;

    /// Where the finger is for an aim: `angle` radians right of straight ahead and
    /// `pull` (0..1) of `reach` pixels, from `anchor`. The ball flies away from
    /// the drag, so aiming right drags left and a pull drags down.
    static glm::vec2 FingerAt(glm::vec2 anchor, float angle, float pull, float reach);

    float angle() const { return _angle; }
    float pull() const { return _pull; }
    bool fingerDown() const { return _finger != Finger::Lifted; }

    static void Describe(platform::TypeBuilder<KeyAim>& t);

private:
    enum class Finger { Lifted, Landed, Dragging };
    /// Turns and pulls by the held keys and the stick; true when anything aims.
    bool Steer(float dt);
    glm::vec2 Anchor() const;
    void Push(platform::PointerEvent::Type type, glm::vec2 at);

    float _angle = 0.0f;
    float _pull = kStartPull;
    Finger _finger = Finger::Lifted;
    glm::vec2 _at{0.0f};
    bool _shootNext = false;
};

}  // namespace game
