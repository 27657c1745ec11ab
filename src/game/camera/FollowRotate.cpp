/*
 * Mixes two rotations every frame by replacing one quaternion component.
 */
#include "game/camera/FollowRotate.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void FollowRotate::Describe(platform::TypeBuilder<FollowRotate>& t) {
    t.Field("_followObject", &FollowRotate::_followObject);
}

void FollowRotate::Update() {
    const glm::quat q = object().rotation();
    const glm::quat f = _followObject->rotation();
    glm::quat mixed(q.w, q.x, f.y, q.z);  // glm takes w first
    // Swapping y breaks unit length: (w 1, y 0.6) has length 1.166 and becomes about (0.857,
    // 0.514).
    object().SetRotation(glm::normalize(mixed));
}

}  // namespace game
