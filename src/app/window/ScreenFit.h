#pragma once
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace app {

/// How the game screen sits in a window: scaled whole and centred. The game
/// screen has the window's own shape (GameScreen), so it fills the window; a
/// pixel's rounding is all that is left beside it. The same fit maps the
/// pointer both ways, so a drag covers the same game pixels in any window.
struct ScreenFit {
    glm::vec2 window{1.0f};     ///< window size (points or pixels)
    glm::vec2 reference{1.0f};  ///< the game screen, pixels
    glm::vec2 origin{0.0f};     ///< top-left corner of the fitted screen in the window, y down
    glm::vec2 size{1.0f};       ///< size of the fitted screen in the window

    static ScreenFit Of(glm::vec2 window, glm::vec2 reference) {
        ScreenFit fit;
        fit.window = glm::max(window, glm::vec2(1.0f));
        fit.reference = glm::max(reference, glm::vec2(1.0f));
        float scale = std::min(fit.window.x / fit.reference.x, fit.window.y / fit.reference.y);
        fit.size = fit.reference * scale;
        fit.origin = (fit.window - fit.size) * 0.5f;
        return fit;
    }

    /// A window point (origin top-left, y down) in reference pixels (origin
    /// lower-left, y up). Points on the bars are held to the screen's edge.
    glm::vec2 ToReference(glm::vec2 point) const {
        glm::vec2 t = (point - origin) / size;
        t = glm::clamp(t, glm::vec2(0.0f), glm::vec2(1.0f));
        return {t.x * reference.x, (1.0f - t.y) * reference.y};
    }

    /// Reference pixels back to a window point (origin top-left, y down).
    glm::vec2 ToWindow(glm::vec2 point) const {
        glm::vec2 t = point / reference;
        return {origin.x + t.x * size.x, origin.y + (1.0f - t.y) * size.y};
    }

    /// The fitted screen as a GL viewport (x, y from the lower-left, width, height).
    glm::ivec4 Viewport() const {
        glm::ivec2 at(static_cast<int>(std::lround(origin.x)),
                      static_cast<int>(std::lround(origin.y)));
        glm::ivec2 extent(static_cast<int>(std::lround(size.x)),
                          static_cast<int>(std::lround(size.y)));
        int fromBottom = static_cast<int>(std::lround(window.y)) - at.y - extent.y;
        return {at.x, fromBottom, std::max(extent.x, 1), std::max(extent.y, 1)};
    }
};

}  // namespace app
