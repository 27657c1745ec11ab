#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

/// A rectangle in canvas units (the 1080 x 1920 reference), origin lower-left.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    /// The middle of the rectangle.
    glm::vec2 center() const { return min + size * 0.5f; }
    /// Whether `p` lies inside or on the edge.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

/// Where a UI object sits: an anchor point in its parent's rectangle (0..1 on
/// each axis), a size, and the object's local position as the offset from the
/// anchor (the anchored position). The object's scale scales the rectangle.
///
/// The parent's rectangle is the nearest ancestor's: a Canvas gives
/// (0, 0)-referenceResolution, another RectTransform its own rectangle, and an
/// object with neither passes its parent's on. Scales multiply down from the
/// canvas like a transform hierarchy: the parents' scale scales the offset, and
/// the object's own scale on top of that scales its size. Rotation is ignored.
class RectTransform : public Component {
public:
    SKYPUTT_COMPONENT(RectTransform)
    glm::vec2 anchor{0.5f, 0.5f};    ///< in the parent's rectangle, 0..1
    glm::vec2 size{100.0f, 100.0f};  ///< canvas units, before scale
    glm::vec2 pivot{0.5f, 0.5f};     ///< the point of the rectangle placed at the anchored position

    /// The offset from the anchor point: the object's local position (x, y).
    glm::vec2 anchoredPosition() const;
    /// Moves the object; its local z stays.
    void SetAnchoredPosition(glm::vec2 position);
    /// The rectangle in canvas units, through every parent RectTransform.
    UiRect CanvasRect() const;

    /// The fields a scene file may set.
    static void Describe(TypeBuilder<RectTransform>& t);
};

}  // namespace platform
