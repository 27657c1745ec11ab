#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

/// A flat picture lying in the object's local xz plane ("target": the rings).
class SpriteRenderer : public Component {
public:
    SKYPUTT_COMPONENT(SpriteRenderer)
    std::string sprite = "target";  ///< the generated picture's name
    glm::vec4 color{1.0f};
    /// The fields a scene file may set.
    static void Describe(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace platform
