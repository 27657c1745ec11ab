#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

/// Text in the world that faces the camera (the "4x" markers, platform labels),
/// or, with `faceCamera` off, lies in its object's x-y plane and turns, scales
/// and moves with it; `depth` then gives it a solid body that deep along +z.
class TextLabel : public Component {
public:
    SKYPUTT_COMPONENT(TextLabel)
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 1.0f;  ///< height of a line in world units
    bool faceCamera = true;
    float depth = 0.0f;                           ///< body depth of a turning text, local units
    glm::vec4 sideColor{0.2f, 0.3f, 0.6f, 1.0f};  ///< colour of that body
    /// The fields a scene file may set.
    static void Describe(TypeBuilder<TextLabel>& t);
};

}  // namespace platform
