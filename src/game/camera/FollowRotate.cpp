#include "game/camera/FollowRotate.h"

#include "game/camera/LookAtNextPlatform.h"
#include "game/common/ReducedMotion.h"
#include "platform/render/FollowCamera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void FollowRotate::Describe(platform::TypeBuilder<FollowRotate>& t) {
    t.Field("_followObject", &FollowRotate::_followObject)
        .Field("turn", &FollowRotate::turn)
        .Field("followCamera", &FollowRotate::followCamera);
}

void FollowRotate::Update() {
    const bool calm = turn && MotionReduced(store());
    const glm::quat q = object().rotation();
    const glm::quat f = calm ? turn->rotation : _followObject->rotation();
    glm::quat mixed(q.w, q.x, f.y, q.z);  // glm takes w first
    object().SetRotation(glm::normalize(mixed));
    // A new heading for a calm rig: the camera cuts to it rather than swinging.
    if (!calm || LookAtNextPlatform::SameRotation(f, _lastCut)) return;
    _lastCut = f;
    if (platform::FollowCamera* camera = followCamera.get()) camera->Snap();
}

}  // namespace game
