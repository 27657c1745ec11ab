#include "game/shot/KeyAim.h"

#include <algorithm>
#include <cmath>

#include "game/shot/Ball.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeInfo.h"

namespace game {

namespace {

using platform::GameAction;
using Type = platform::PointerEvent::Type;

}  // namespace

void KeyAim::Describe(platform::TypeBuilder<KeyAim>& t) {
    t.Field("_ball", &KeyAim::_ball);
}

glm::vec2 KeyAim::FingerAt(glm::vec2 anchor, float angle, float pull, float reach) {
    return anchor - pull * reach * glm::vec2(std::sin(angle), std::cos(angle));
}

void KeyAim::OnEnable() {
    input().controls().SetAiming(true);
}

void KeyAim::OnDisable() {
    input().controls().SetAiming(false);
    if (_finger != Finger::Lifted) input().Push({Type::Cancel, _at});
    _finger = Finger::Lifted;
    _shootNext = false;
}

glm::vec2 KeyAim::Anchor() const {
    const glm::vec2 screen(input().screenSize());
    return {0.5f * screen.x, kAnchorHeight * screen.y};
}

void KeyAim::Push(Type type, glm::vec2 at) {
    _at = at;
    input().Push({type, at});
}

bool KeyAim::Steer(float dt) {
    const platform::Controls& controls = input().controls();
    auto held = [&](GameAction action) { return controls.Held(action) ? 1.0f : 0.0f; };
    const float turn = held(GameAction::AimRight) - held(GameAction::AimLeft);
    const float pull = held(GameAction::PullMore) - held(GameAction::PullLess);
    _angle = std::clamp(_angle + turn * kTurnRate * dt, -kMaxAngle, kMaxAngle);
    _pull = std::clamp(_pull + pull * kPullRate * dt, kMinPull, 1.0f);
    const glm::vec2 stick = controls.Stick();
    if (stick != glm::vec2(0.0f)) {
        // The stick points where the ball goes; how far it is pushed is the pull.
        _angle = std::clamp(std::atan2(stick.x, std::max(stick.y, 0.0f)), -kMaxAngle, kMaxAngle);
        _pull = std::clamp(glm::length(stick), kMinPull, 1.0f);
    }
    return turn != 0.0f || pull != 0.0f || stick != glm::vec2(0.0f);
}

void KeyAim::Update() {
    // From the launch until the ball is at rest again no shot can be lined up.
    if (!_ball || _ball->BallSt() != Ball::BallState::STAY) return;
    const bool steering = Steer(time().deltaTime);
    const bool shoot = input().controls().Pressed(GameAction::Shoot) || _shootNext;
    const glm::vec2 anchor = Anchor();
    const float reach = kReach * static_cast<float>(input().screenSize().y);
    if (_finger == Finger::Lifted) {
        // A player's own finger on the screen is left alone: keys never steer it.
        if ((!steering && !shoot) || input().pointerHeld()) return;
        // Down on its own frame: the touch's first position is where the drag starts.
        Push(Type::Down, anchor);
        _finger = Finger::Landed;
        _shootNext = shoot;
        return;
    }
    const glm::vec2 at = FingerAt(anchor, _angle, _pull, reach);
    if (_finger == Finger::Landed || at != _at) Push(Type::Move, at);
    _finger = Finger::Dragging;
    if (shoot) {
        Push(Type::Up, at);
        _finger = Finger::Lifted;
        _shootNext = false;
    }
}

}  // namespace game
