#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>

#include "app/InputScript.h"
#include "app/Options.h"
#include "app/TouchRecorder.h"
#include "app/replay/RunReplay.h"

namespace app {

class GameSession;

/// The steps every run shares, in the window or without one.
namespace run_steps {

/// Before the session is made: --replay's run is read and checked (a damaged
/// one exits 2, one of another version 4), and the options become the replay's.
std::optional<int> ReadReplay(Options& options, std::optional<replay::RunReplay>& replay,
                              std::ostream& err);

/// Before the session is made: the input script is read and checked, so nothing
/// runs on a bad file. A recorded script's seed becomes the run's unless --seed
/// names one. Returns the exit code of a failure, or nothing.
std::optional<int> ReadScript(Options& options, std::optional<InputScript>& script,
                              std::ostream& err);

/// Before the first frame: the scene is loaded and checked, and --record's file
/// is opened and listens. Returns the exit code of a failure, or nothing.
std::optional<int> Prepare(const Options& options, GameSession& session,
                           const std::optional<InputScript>& script,
                           std::unique_ptr<TouchRecorder>& recorder, std::ostream& err);

/// One frame of real time in a window or a browser: the session's frame, and
/// the mode pressed once the start screen is up, as a player would.
void PlayFrame(const Options& options, GameSession& session, float dt);

/// Whether --frames, --seconds or --games says the run is over; without a limit
/// the run goes on until the player leaves.
bool LimitsReached(const Options& options, GameSession& session);

/// After the last frame: the quit notification (which saves the store), the
/// recording closed, and the report (with a replay's outcome). Returns the run's exit code.
int Finish(const Options& options, GameSession& session, TouchRecorder* recorder,
           std::chrono::steady_clock::time_point started, std::ostream& out, std::ostream& err,
           const replay::RunReplay* replay = nullptr);

}  // namespace run_steps

}  // namespace app
