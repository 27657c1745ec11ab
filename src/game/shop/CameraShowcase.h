#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace game {

/// Holds its object at a fixed place in front of the main camera, turned as the
/// camera is, so a shop can show a 3D model above its panel wherever the
/// camera happens to stand.
class CameraShowcase : public platform::Component {
public:
    SKYPUTT_COMPONENT(CameraShowcase)

    /// Authored: where the object sits in the camera's own frame (z ahead).
    glm::vec3 offset{0.0f, 0.0f, 4.0f};

    /// Follows the camera after it has moved this frame.
    void LateUpdate() override;
    /// In place from the first frame it is shown.
    void OnEnable() override { LateUpdate(); }

    /// The scene fields of the component.
    static void Describe(platform::TypeBuilder<CameraShowcase>& t);
};

}  // namespace game
