#pragma once
#include <cstddef>
#include <vector>

#include "app/window/WindowHost.h"

namespace platform {
class Input;
}  // namespace platform

namespace app {

class InputScript;
struct ScreenFit;

/// Scripted events put into the window's own queue, so they take the path a
/// player's take: the input script's touches (as mouse events, or as the source
/// SKYPUTT_TEST_POINTER names), and the minimise test hook SKYPUTT_TEST_MINIMISE
/// ("AT:FOR": minimised at AT seconds of game time, restored FOR seconds of wall
/// time later).
class ScriptedInput {
public:
    /// Reads the test hooks from the environment.
    ScriptedInput();

    void SetScript(const InputScript* script) { _script = script; }
    /// Puts in the queue what is due by the next frame: game time `gameTime`
    /// plus a frame, and wall time `wallTime`. `fit` maps the script's reference
    /// pixels into the window. Key and pad lines go to `controls`, to be taken
    /// with the window's own events. While the game `waitsForPress` (a pad was
    /// pulled out) the next line comes at once, its time or not.
    void InjectDue(double gameTime, double wallTime, bool paused, bool waitsForPress,
                   const ScreenFit& fit, WindowHost& window, platform::Input& input,
                   std::vector<WindowEvent>& controls);

private:
    void InjectPointers(double until, const ScreenFit& fit, WindowHost& window,
                        platform::Input& input, std::vector<WindowEvent>& controls);

    const InputScript* _script = nullptr;
    size_t _next = 0;
    WindowHost::PointerSource _source = WindowHost::PointerSource::Mouse;
    double _minimiseAt = -1.0;  // game time
    double _minimiseFor = 0.0;  // wall seconds
    double _restoreAt = -1.0;   // wall time
};

}  // namespace app
