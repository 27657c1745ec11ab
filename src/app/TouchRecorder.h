#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/input/Input.h"

namespace platform {
class Engine;
}  // namespace platform

namespace app {

/// Writes the touches a game hears as an input script that a headless run plays
/// back to the same game: "seed <N>" first, then one event a line, timed so the
/// replay queues it before the same frame as the recorded game did. Whoever made
/// the touch (a player, the bot, a script) is heard alike, at the engine's input.
/// Lines are flushed as they come, so a game that is killed keeps what it played.
class TouchRecorder {
public:
    /// The file is made (or emptied) and gets its seed line; false with the reason.
    /// With `ads` (as --ads takes it) an "ads" line follows the seed line.
    bool Open(const std::filesystem::path& file, uint64_t seed, std::string& error,
              const std::string& ads = {});
    /// From now on every event queued on the engine's input is written, at the
    /// frame its game time `frame` seconds long ends.
    void Attach(platform::Engine& engine, float frame);
    /// Stops listening and closes the file; false with the reason when any line
    /// could not be written.
    bool Close(std::string& error);
    ~TouchRecorder();

    /// One script line for an event that is due by game time `dueBy`. The time
    /// is cut down to the millisecond: a replay still queues it on the same
    /// frame, which begins a whole frame earlier.
    static std::string Line(double dueBy, const platform::PointerEvent& event);

private:
    void Write(const std::string& line);

    std::filesystem::path _file;
    std::ofstream _out;
    platform::Engine* _engine = nullptr;
    std::function<void(const platform::PointerEvent&)> _before;  // the listener before us
    bool _failed = false;
};

}  // namespace app
