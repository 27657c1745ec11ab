/*
 * Feeds arbitrary bytes to the input script parser and checks what comes out: a refusal must begin
 * with the script's name, accepted events must have finite values and run forward in time, and
 * playing them must use them up. A refused script ends the run before the playing part.
 */
#include <cmath>
#include <string_view>

#include "app/InputScript.h"
#include "entries/FuzzEntries.h"
#include "platform/input/Input.h"

namespace fuzz {

void FeedInputScript(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    app::InputScript script;
    try {
        script = app::InputScript::Parse(text, "fuzz.script");
    } catch (const app::ScriptError& e) {
        // A bad script names the file and the line.
        if (std::string_view(e.what()).rfind("fuzz.script:", 0) != 0)
            throw Finding(std::string("a script error that names no line: ") + e.what());
        return;
    }
    double last = 0.0;
    for (const auto& event : script.events()) {
        if (!std::isfinite(event.time) || event.time < last)
            throw Finding("an event time that is not finite or goes backwards");
        if (!std::isfinite(event.pointer.position.x) || !std::isfinite(event.pointer.position.y))
            throw Finding("a touch at a position that is not a number");
        last = event.time;
    }
    // Played frame by frame, every event reaches the input by the script's end.
    platform::Input input;
    input.SetScreenSize({1080, 1920});
    // The last step stands at the last event's own time, so nothing may be left after it; a script
    // without events plays at 0 four times.
    for (double now : {0.0, last / 3.0, last * 2.0 / 3.0, last}) {
        script.PushDue(now, input);
        input.BeginFrame();
    }
    if (!script.finished()) throw Finding("events left unplayed after the script's last time");
}

}  // namespace fuzz
