#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

/// The sun: a directional light and the sky's ambient colour.
class DirectionalLight : public Component {
public:
    SKYPUTT_COMPONENT(DirectionalLight)
    glm::vec3 direction{-0.4f, -1.0f, 0.3f};  ///< the way the light travels, world axes
    glm::vec4 color{1.0f, 0.97f, 0.9f, 1.0f};
    glm::vec4 ambient{0.45f, 0.5f, 0.6f, 1.0f};
    /// The fields a scene file may set.
    static void Describe(TypeBuilder<DirectionalLight>& t);
};

}  // namespace platform
