#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

/// A coloured picture; `fillAmount` (0..1) crops it for bars ("rounded", "circle", "coin", "bar").
class Image : public Component {
public:
    SKYPUTT_COMPONENT(Image)
    /// Which way a partial fill crops the picture (from the left, from the bottom).
    enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2 };
    std::string sprite = "rounded";
    glm::vec4 color{1.0f};
    FillMethod fillMethod = FillMethod::None;
    /// The shown part, 0..1.
    float fillAmount() const { return _fill; }
    /// Sets the shown part, kept within [0, 1] (a value that is not a number shows nothing).
    void SetFillAmount(float value);
    /// The fields a scene file may set.
    static void Describe(TypeBuilder<Image>& t);

private:
    float _fill = 1.0f;
};

}  // namespace platform
