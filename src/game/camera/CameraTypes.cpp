#include "game/camera/CameraTypes.h"

#include "game/camera/FollowBall.h"
#include "game/camera/FollowRotate.h"
#include "game/camera/LookAtNextPlatform.h"
#include "game/camera/ViewDrag.h"
#include "platform/render/FollowCamera.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddCameraTypes(std::vector<platform::TypeInfo>& types) {
    // The operator that moves the camera is a runtime component; it is listed
    // with the rest of the rig it serves.
    platform::AddType<platform::FollowCamera>(types);
    platform::AddType<LookAtNextPlatform>(types);
    platform::AddType<FollowRotate>(types);
    platform::AddType<FollowBall>(types);
    platform::AddType<ViewDrag>(types);
}

}  // namespace game
