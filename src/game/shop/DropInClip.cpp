/*
 * Tweens the object to its authored x and y with an ease that overshoots before it settles.
 */
#include "game/shop/DropInClip.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void DropInClip::Describe(platform::TypeBuilder<DropInClip>& t) {
    t.Field("target", &DropInClip::target)
        .Field("duration", &DropInClip::duration)
        .Operation("Play", &DropInClip::Play);
}

void DropInClip::Play() {
    // The target has two axes, so the present z is carried over unchanged.
    const glm::vec3 to(target, object().localPosition.z);
    tweens().LocalMove(object(), to, duration).SetEase(platform::Ease::OutBack);
}

}  // namespace game
