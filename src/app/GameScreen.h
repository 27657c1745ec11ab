#pragma once
#include <glm/glm.hpp>

#include "platform/input/ScreenInsets.h"

namespace app {

/// The screen the game sees, in the pixels of input scripts and of the report's
/// button rectangles: the 1080 x 1920 reference fitted whole into a real screen
/// and grown along its longer side to the real screen's shape. A phone taller
/// than 9:16 gets a game screen 1080 wide and taller than 1920 (19.5:9 is
/// 1080 x 2340), a wider screen (a tablet, a landscape window) one 1920 high and
/// wider than 1080. Any size of one shape gives the same game screen, so a
/// script or a report holds for the window, the browser and a headless run alike.
struct GameScreen {
    static constexpr glm::ivec2 kReference{1080, 1920};

    /// The game screen of a real screen of `shape` (pixels or points); the
    /// reference for a screen of no size.
    static glm::ivec2 Of(glm::ivec2 shape);
    /// Insets given in the real screen's units, in the game screen's pixels.
    static platform::ScreenInsets Scaled(const platform::ScreenInsets& insets, glm::ivec2 shape);
};

}  // namespace app
