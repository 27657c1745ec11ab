#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

/// A rectangle in canvas units (1080 wide on a portrait phone), origin lower-left.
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
/// The parent's rectangle is the nearest ancestor's: a Canvas gives the whole
/// screen in canvas units, another RectTransform its own rectangle, and an
/// object with neither passes its parent's on. A rectangle may stretch with its
/// parent (a panel over the whole screen, however tall), and an item of such a
/// panel may lay out in the safe area only (under a notch, above a home bar). Scales multiply down
/// from the canvas like a transform hierarchy: the parents' scale scales the offset, and the
/// object's own scale on top of that scales its size. Rotation is ignored.
class RectTransform : public Component {
public:
    SKYPUTT_COMPONENT(RectTransform)
    glm::vec2 anchor{0.5f, 0.5f};    ///< in the parent's rectangle, 0..1
    glm::vec2 size{100.0f, 100.0f};  ///< canvas units, before scale
    glm::vec2 pivot{0.5f, 0.5f};     ///< the point of the rectangle placed at the anchored position
    /// The share of the parent's size added to `size` on each axis: (1, 1) with
    /// a size of 0 covers the parent whole.
    glm::vec2 stretch{0.0f, 0.0f};
    /// Lays out in the parent's rectangle less the canvas's safe-area insets, so
    /// an item anchored to the top or bottom of a full-screen panel stays clear
    /// of what covers the screen's edges.
    bool safeArea = false;

    /// The offset from the anchor point: the object's local position (x, y).
    glm::vec2 anchoredPosition() const;
    /// Moves the object; its local z stays.
    void SetAnchoredPosition(glm::vec2 position);
    /// The rectangle in canvas units, through every parent RectTransform.
    UiRect CanvasRect() const;
    /// How much the object is scaled from the canvas down (its own scale too).
    glm::vec2 CanvasScale() const;

    /// The fields a scene file may set.
    static void Describe(TypeBuilder<RectTransform>& t);
};

}  // namespace platform
