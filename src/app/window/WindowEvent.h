#pragma once
#include <glm/glm.hpp>
#include <utility>

#include "platform/input/Controls.h"

namespace app {

/// What the window's platform part reports, free of SDL: the one pointer in
/// window points (origin top-left, y down), the keys and pads in the game's
/// names, and the app's comings and goings.
struct WindowEvent {
    enum class Type {
        Quit,
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,
        Background,  ///< minimised, hidden or sent to the background
        Foreground,  ///< back on screen
        Control,     ///< a key, a pad's button or stick, a pad plugged in or pulled out
    };
    Type type = Type::Quit;
    glm::vec2 position{0.0f};
    platform::ControlEvent control;  ///< for Control

    /// A key's, a button's or a stick's event, or a pad's coming or going.
    static WindowEvent Of(platform::ControlEvent control) {
        WindowEvent event;
        event.type = Type::Control;
        event.control = std::move(control);
        return event;
    }
};

}  // namespace app
