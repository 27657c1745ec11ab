#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

/// Text on the UI, laid out in its object's RectTransform.
class Text : public Component {
public:
    SKYPUTT_COMPONENT(Text)
    /// Horizontal placement of the lines in the rectangle.
    enum class Align { Center = 0, Left = 1, Right = 2 };
    std::string text;
    float fontSize = 60.0f;  ///< canvas units
    glm::vec4 color{1.0f};
    Align align = Align::Center;
    bool bold = true;
    /// The fields a scene file may set.
    static void Describe(TypeBuilder<Text>& t);
};

}  // namespace platform
