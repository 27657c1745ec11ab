#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

/// Text in the world that faces the camera (the "4x" markers, platform labels).
class TextLabel : public Component {
public:
    SKYPUTT_COMPONENT(TextLabel)
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 1.0f;  ///< height of a line in world units
    /// The fields a scene file may set.
    static void Describe(TypeBuilder<TextLabel>& t);
};

}  // namespace platform
