/*
 * Keeps an object turning by chaining relative rotations: Start begins the first, and each
 * completion calls Turn again, which reads the three fields afresh, so changed values apply from
 * the next turn.
 */
#include "game/scenery/RotateAnimation.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void RotateAnimation::Describe(platform::TypeBuilder<RotateAnimation>& t) {
    t.Field("axis", &RotateAnimation::axis)
        .Field("angle", &RotateAnimation::angle)
        .Field("time", &RotateAnimation::time);
}

void RotateAnimation::Start() {
    Turn();
}

void RotateAnimation::OnDestroy() {
    // The completion callback holds a raw this, so no pending turn may outlive the component.
    tweens().KillAll();
}

void RotateAnimation::Turn() {
    tweens().RotateBy(object(), axis, angle, time).OnComplete([this] { Turn(); });
}

}  // namespace game
