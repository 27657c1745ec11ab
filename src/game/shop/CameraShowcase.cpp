/*
 * Copies the main camera's rotation and places the object by passing the authored offset through
 * the camera's frame, so the model keeps its place in view.
 */
#include "game/shop/CameraShowcase.h"

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void CameraShowcase::Describe(platform::TypeBuilder<CameraShowcase>& t) {
    t.Field("offset", &CameraShowcase::offset);
}

void CameraShowcase::LateUpdate() {
    platform::Camera* camera = platform::Camera::Main(scene());
    // Without a main camera the object stays where it was.
    if (!camera) return;
    const platform::SceneObject& eye = camera->object();
    object().SetRotation(eye.rotation());
    object().SetPosition(eye.TransformPoint(offset));
}

}  // namespace game
