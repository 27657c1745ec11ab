#include "app/window/PauseReasons.h"

namespace app {

bool PauseReasons::Take(const WindowEvent& event) {
    using Type = WindowEvent::Type;
    using Kind = platform::ControlEvent::Kind;
    switch (event.type) {
        case Type::Background:
            _away = true;
            return false;
        case Type::Foreground:
            _away = false;
            return false;
        case Type::Control:
            if (event.control.kind == Kind::PadRemoved) {
                _padGone = true;
                return false;
            }
            break;
        default:
            break;
    }
    if (!_padGone || _away || !IsPress(event)) return false;
    _padGone = false;
    return true;
}

bool PauseReasons::IsPress(const WindowEvent& event) {
    using Kind = platform::ControlEvent::Kind;
    if (event.type == WindowEvent::Type::PointerDown) return true;
    if (event.type != WindowEvent::Type::Control) return false;
    const platform::ControlEvent& control = event.control;
    return (control.kind == Kind::Key || control.kind == Kind::PadButton) && control.down;
}

}  // namespace app
