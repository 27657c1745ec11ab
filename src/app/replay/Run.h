#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/Input.h"

namespace app::replay {

/// One touch of a run: queued on the engine's input just before game frame
/// `frame` of the run (0 is the run's first frame), as the recording heard it.
struct RunEvent {
    uint32_t frame = 0;
    platform::PointerEvent pointer{platform::PointerEvent::Type::Down, {0.0f, 0.0f}};

    bool operator==(const RunEvent& other) const {
        return frame == other.frame && pointer.type == other.pointer.type &&
               pointer.position == other.pointer.position;
    }
};

/// The game clock where a run begins. A run that begins after an earlier game
/// of the same launch starts with the clock that game left: the physics steps
/// fall on other frames when the accumulator differs, so it is kept to the bit.
struct RunClock {
    double time = 0.0;
    double fixedTime = 0.0;
    double accumulator = 0.0;

    bool operator==(const RunClock&) const = default;
};

/// What the recording saw when the run ended; a replay that ends otherwise did
/// not play the same game.
struct RunClaim {
    int32_t points = 0;    ///< points of the game (the report's allScores)
    int32_t money = 0;     ///< coins the run earned: the balance at its end less that at its start
    int32_t landings = 0;  ///< landing reports of the game
    std::vector<int> rings;  ///< the score zone's points of each scored landing, in order
    uint32_t frames = 0;     ///< game frames the run played
    std::string state;       ///< the game's state at the end: Start, Play, Win, Lose or Resume

    bool operator==(const RunClaim&) const = default;
};

/// A stored setting as the run found it at its start (name, value).
using RunSetting = std::pair<std::string, int32_t>;

/// A recorded game (a "run" in the game's words; not named Run, which the
/// runtime's floors use as a verb): where it began and every touch after, stamped by game frame
/// (every game frame is 1/60 s of game time), so a build of the same game plays
/// it again to the same end. The run begins where a scene is built (the launch,
/// or the reload a game's restart asks for): the random source is seeded with
/// `seed` then, the store holds `settings` and the clock stands at `clock`.
struct RecordedRun {
    std::string build;  ///< the game's version that recorded it (see GameVersion.h)
    uint64_t seed = 0;  ///< the random source's seed as the run's scene is built
    std::string mode;   ///< "story", "endless" or "daily"
    int level = 0;      ///< the story level (zero-based) at the start; 0 for other modes
    std::string day;    ///< "YYYY-MM-DD" for a daily run, else empty
    /// The mode was pressed by the command line (--mode) on the run's frame 1,
    /// not by a tap: a replay presses it there too.
    bool modePressed = false;
    RunClock clock;
    /// The whole store at the start (in key order): the level, the mode, the drag's
    /// sensitivity, the stick and the rest the game reads as it plays. A replay
    /// plays on a store of its own made from these, never on the viewer's.
    std::vector<RunSetting> settings;
    std::vector<RunEvent> events;
    RunClaim claim;

    bool operator==(const RecordedRun&) const = default;
};

}  // namespace app::replay
