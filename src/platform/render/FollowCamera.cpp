/*
 * Trails one object and turns to face another by moving this component's own object. The first
 * placement jumps straight to the wanted place and turn, and later frames close a time-based share
 * of what remains. Both paths work out the position first, because the turn is aimed from it. A
 * missing target leaves that half of the pose as it is.
 */
#include "platform/render/FollowCamera.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

void FollowCamera::Describe(TypeBuilder<FollowCamera>& t) {
    t.Field("follow", &FollowCamera::follow)
        .Field("followOffset", &FollowCamera::followOffset)
        .Field("offsetFrame", &FollowCamera::offsetFrame)
        .Field("lookAt", &FollowCamera::lookAt)
        .Field("lookOffset", &FollowCamera::lookOffset)
        .Field("positionDamping", &FollowCamera::positionDamping)
        .Field("rotationDamping", &FollowCamera::rotationDamping);
}

void FollowCamera::Start() {
    Snap();
}

void FollowCamera::LateUpdate() {
    const float dt = time().deltaTime;
    const glm::vec3 at = object().position();
    const glm::vec3 to = glm::mix(at, DesiredPosition(), Blend(positionDamping, dt));
    object().SetPosition(to);
    const glm::quat turn = object().rotation();
    // The turn is aimed from the eased position just set, not the wanted one, so the view stays on
    // the target while the object still lags behind.
    object().SetRotation(glm::slerp(turn, DesiredRotation(to), Blend(rotationDamping, dt)));
}

void FollowCamera::Snap() {
    const glm::vec3 to = DesiredPosition();
    object().SetPosition(to);
    object().SetRotation(DesiredRotation(to));
}

glm::vec3 FollowCamera::InFrame(const glm::vec3& offset) const {
    const SceneObject* frame = offsetFrame.get();
    return frame ? frame->rotation() * offset : offset;
}

glm::vec3 FollowCamera::DesiredPosition() const {
    const SceneObject* target = follow.get();
    if (!target) return object().position();
    return target->position() + InFrame(followOffset);
}

glm::quat FollowCamera::DesiredRotation(const glm::vec3& from) const {
    const SceneObject* target = lookAt.get();
    if (!target) return object().rotation();
    const glm::vec3 d = target->position() + InFrame(lookOffset) - from;
    const float length = glm::length(d);
    // Straight up or down, or on top of the target, there is no sensible heading.
    if (length < 1e-4f) return object().rotation();
    const glm::vec3 forward = d / length;
    // Within about 0.8 degrees of vertical, forward is nearly parallel to the up vector, and their
    // cross product would give no usable side axis.
    if (std::abs(forward.y) > 0.9999f) return object().rotation();
    // The object looks along its +z; quatLookAtLH builds exactly that frame.
    return glm::quatLookAtLH(forward, glm::vec3(0.0f, 1.0f, 0.0f));
}

float FollowCamera::Blend(float damping, float dt) {
    // Tested before dt, so zero damping snaps even in a frame of no time, and the division below
    // never meets zero. With damping 0.3, a frame of 1/60 s closes about 5.4% of the gap.
    if (damping <= 0.0f) return 1.0f;
    if (dt <= 0.0f) return 0.0f;
    // Exponential: the same share per second whatever the frame rate.
    return 1.0f - std::exp(-dt / damping);
}

}  // namespace platform
