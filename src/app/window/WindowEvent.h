#pragma once
#include <glm/glm.hpp>

namespace app {

/// What the window's platform part reports, free of SDL: the one pointer in
/// window points (origin top-left, y down) and the app's comings and goings.
struct WindowEvent {
    enum class Type {
        Quit,
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        Background,  ///< minimised, hidden or sent to the background
        Foreground,  ///< back on screen
    };
    Type type = Type::Quit;
    glm::vec2 position{0.0f};
};

}  // namespace app
