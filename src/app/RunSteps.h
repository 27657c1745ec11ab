#pragma once
#include <chrono>
#include <optional>
#include <ostream>

#include "app/InputScript.h"
#include "app/Options.h"

namespace app {

class GameSession;

/// The steps every run shares, in the window or without one.
namespace run_steps {

/// Before the first frame: the input script and the scene are read and checked,
/// so nothing runs on a bad file. Returns the exit code of a failure, or nothing.
std::optional<int> Prepare(const Options& options, GameSession& session,
                           std::optional<InputScript>& script, std::ostream& err);

/// One frame of real time in a window or a browser: the session's frame, and
/// the mode pressed once the start screen is up, as a player would.
void PlayFrame(const Options& options, GameSession& session, float dt);

/// Whether --frames, --seconds or --games says the run is over; without a limit
/// the run goes on until the player leaves.
bool LimitsReached(const Options& options, GameSession& session);

/// After the last frame: the quit notification (which saves the store) and the
/// report. Returns the run's exit code.
int Finish(const Options& options, GameSession& session,
           std::chrono::steady_clock::time_point started, std::ostream& out, std::ostream& err);

}  // namespace run_steps

}  // namespace app
