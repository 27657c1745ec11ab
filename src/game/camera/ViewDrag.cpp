/*
 * Drags an object with the left mouse button. The press records where pointer and object were, and
 * each held frame places the object afresh from those two records, so rounding does not build up
 * over a drag.
 */
#include "game/camera/ViewDrag.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void ViewDrag::Describe(platform::TypeBuilder<ViewDrag>&) {}

void ViewDrag::Update() {
    const platform::Input& in = input();
    if (in.GetMouseButtonDown(0)) {
        hit_position = glm::vec3(in.mousePosition(), 0.0f);
        camera_position = object().position();
    }
    // The press frame goes on too; its two points are equal, so the object stays put.
    if (!in.GetMouseButton(0)) return;
    current_position = glm::vec3(in.mousePosition(), 0.0f);
    // The screen points are taken at the depth of the object's height.
    hit_position.z = camera_position.y;
    current_position.z = camera_position.y;
    platform::Camera* camera = platform::Camera::Main(scene());
    if (!camera) throw platform::MissingReference("ViewDrag needs a main camera");
    const glm::vec3 a = camera->ScreenToWorldPoint(current_position);
    const glm::vec3 b = camera->ScreenToWorldPoint(hit_position);
    // A world travel of 3 units to the right moves the object 1 unit to the left.
    object().SetPosition(camera_position - (a - b) / 3.0f);
}

}  // namespace game
