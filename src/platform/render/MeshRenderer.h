#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

/// A named surface look (the finish flag's material, a platform's top).
struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    float shininess = 0.2f;
    /// The fields a scene file may set.
    static void Describe(TypeBuilder<Material>& t);
};

/// Draws a generated shape: "sphere", "box", "cylinder", "cone", "flag", "torus", "capsule".
/// The shape spans a unit cube (-0.5..0.5) in local space, scaled by the object.
class MeshRenderer : public Component {
public:
    SKYPUTT_COMPONENT(MeshRenderer)
    std::string mesh = "box";  ///< the generated shape's name
    Material material;         ///< the look; game code may swap it at run time
    bool castShadow = false;   ///< drawn into the sun's shadow map
    /// A painted pattern over the shape (a ball's skin, by number); -1 for none.
    /// Only the look changes, never the shape's size.
    int skin = -1;
    /// The fields a scene file may set.
    static void Describe(TypeBuilder<MeshRenderer>& t);
};

}  // namespace platform
