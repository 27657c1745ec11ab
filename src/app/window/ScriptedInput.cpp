#include "app/window/ScriptedInput.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/InputScript.h"
#include "app/window/ScreenFit.h"
#include "platform/input/Input.h"

namespace app {

namespace {

// At game time 1.0, InjectDue lets in events stamped up to about 1.01667; its extra 1e-6 absorbs
// rounding in summed frame times.
constexpr double kFrame = 1.0 / 60.0;

}  // namespace

ScriptedInput::ScriptedInput() {
    if (const char* source = std::getenv("SKYPUTT_TEST_POINTER"); source && *source) {
        std::string kind = source;
        _source = kind == "finger"      ? WindowHost::PointerSource::Finger
                  : kind == "synthetic" ? WindowHost::PointerSource::MouseFromTouch
                                        : WindowHost::PointerSource::Mouse;
    }
    if (const char* value = std::getenv("SKYPUTT_TEST_MINIMISE"); value && *value) {
        std::istringstream in(value);
        char colon = 0;
        // "5:2" minimises at 5 s and restores 2 s later; "5" alone fails to parse, and -1 turns
        // the hook off.
        if (!(in >> _minimiseAt >> colon >> _minimiseFor) || colon != ':') _minimiseAt = -1.0;
    }
}

void ScriptedInput::InjectDue(double gameTime, double wallTime, bool paused, bool waitsForPress,
                              const ScreenFit& fit, WindowHost& window, platform::Input& input,
                              std::vector<WindowEvent>& controls) {
    if (_minimiseAt >= 0.0 && gameTime >= _minimiseAt) {
        window.InjectMinimised(true);
        _restoreAt = wallTime + _minimiseFor;
        _minimiseAt = -1.0;
    }
    if (_restoreAt >= 0.0 && wallTime >= _restoreAt) {
        window.InjectMinimised(false);
        _restoreAt = -1.0;
    }
    // Due at the first frame whose game time reaches it, as in a headless run.
    if (_script && !paused) InjectPointers(gameTime + kFrame + 1e-6, fit, window, input, controls);
    // Paused until the player presses something, the game's clock stands still: the
    // script's next line is that something, whenever it is timed.
    if (_script && waitsForPress && _next < _script->events().size())
        InjectPointers(_script->events()[_next].time, fit, window, input, controls);
}

void ScriptedInput::InjectPointers(double until, const ScreenFit& fit, WindowHost& window,
                                   platform::Input& input, std::vector<WindowEvent>& controls) {
    using Type = platform::PointerEvent::Type;
    const auto& events = _script->events();
    while (_next < events.size() && events[_next].time <= until) {
        const InputScript::Event& event = events[_next++];
        if (event.control) {
            WindowEvent control;
            control.type = WindowEvent::Type::Control;
            control.control = *event.control;
            controls.push_back(control);
            continue;
        }
        const platform::PointerEvent& pointer = event.pointer;
        if (pointer.type == Type::Cancel) {
            // A mouse cannot be cancelled; the game hears it as a real cancel reaches it.
            input.Push(pointer);
            continue;
        }
        WindowEvent::Type type = pointer.type == Type::Down   ? WindowEvent::Type::PointerDown
                                 : pointer.type == Type::Move ? WindowEvent::Type::PointerMove
                                                              : WindowEvent::Type::PointerUp;
        glm::vec2 at = fit.ToWindow(pointer.position);
        window.InjectPointer(type, at, _source);
        // SDL's echoes come in both kinds: touch posing as a mouse and the reverse.
        if (_source == WindowHost::PointerSource::MouseFromTouch)
            window.InjectPointer(type, at, WindowHost::PointerSource::TouchFromMouse);
    }
}

}  // namespace app
