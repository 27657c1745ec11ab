#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace game {

/// Moves its object against a drag of the pointer, at a third of the pointer's
/// travel in the world at the depth of the object's height.
class ViewDrag : public platform::Component {
public:
    SKYPUTT_COMPONENT(ViewDrag)

    /// Pointer position where the drag began (pixels, z 0 until converted).
    glm::vec3 hit_position{0.0f};
    /// Pointer position now.
    glm::vec3 current_position{0.0f};
    /// The object's world position when the drag began.
    glm::vec3 camera_position{0.0f};

    /// Every frame: a press starts a drag; while held the object follows it.
    void Update() override;

    static void Describe(platform::TypeBuilder<ViewDrag>&);
};

}  // namespace game
