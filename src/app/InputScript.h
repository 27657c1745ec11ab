#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ads/AdSettings.h"
#include "platform/input/Input.h"

namespace app {

/// A bad input script; the message names the file and the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Timed touch events for a headless run, one a line:
///
///   <seconds> <down|move|up|cancel> <x> <y>     # pixels from the lower-left corner
///   <seconds> key <down|up> <key>                # Left, Right, Up, Down, Space, Enter, Escape
///   <seconds> pad <n> button <down|up> <button>  # A, B, DpadLeft, DpadUp, Start, Back, ...
///   <seconds> pad <n> axis <leftx|lefty> <value> # -1 to 1, y down
///   <seconds> pad <n> <added|removed>            # a pad plugged in or pulled out
///
/// A key or button the game does not know is kept: the game ignores it, as it
/// ignores a player's.
/// "#" starts a comment; blank lines are fine. Times never go backwards, and a
/// move, up or cancel needs a down before it (a down needs the last one lifted).
/// A recorded game begins with "seed <N>", the seed of the run it came from,
/// before any event; a run that plays the script takes it unless --seed is given.
/// It may say "ads <settings>" too (as --ads takes them), before any event; a run
/// that plays it takes that advert network unless --ads is given.
class InputScript {
public:
    struct Event {
        double time;  ///< seconds of game time
        platform::PointerEvent pointer;
        int line;
        /// A key or pad event; the pointer means nothing then.
        std::optional<platform::ControlEvent> control;
    };

    /// Reads and checks a script file; any fault throws ScriptError.
    static InputScript Load(const std::filesystem::path& file);
    /// Checks script text; `name` stands for the file in messages.
    static InputScript Parse(const std::string& text, const std::string& name);

    /// Pushes every event due by game time `now` that is not pushed yet.
    void PushDue(double now, platform::Input& input);
    const std::vector<Event>& events() const { return _events; }
    /// The seed the script was recorded with, when its first line says one.
    std::optional<uint64_t> seed() const { return _seed; }
    /// The advert network the script was recorded with, when it says one.
    const std::optional<platform::AdSettings>& ads() const { return _ads; }
    bool finished() const { return _next >= _events.size(); }

private:
    std::vector<Event> _events;
    std::optional<uint64_t> _seed;
    std::optional<platform::AdSettings> _ads;
    size_t _next = 0;
};

}  // namespace app
