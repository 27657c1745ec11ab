#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/replay/Run.h"

namespace app::replay {

/// Plays a recorded run again from its first frame, in a session made for it:
/// the run's seed, a store of its own holding the run's settings (the viewer's
/// save is never read or written), the clock where the run began, its touches
/// queued before the frames they were heard before, and the run's frames and no
/// more. At the end it sets what the replay's own recording claims beside what
/// the run claimed.
class RunReplay {
public:
    /// A run from a kept run's file or a link (or a file holding a link); nothing
    /// with the reason.
    static std::optional<RecordedRun> Read(const std::string& fileOrLink, std::string& error);
    /// Why this build cannot play the run as it was played, or nothing when it can.
    static std::optional<std::string> Refusal(const RecordedRun& run);

    explicit RunReplay(RecordedRun run) : _run(std::move(run)) {}

    /// The session's options for the replay: the run's seed, no bot, no save
    /// folder, the mode pressed by the command line only when the run's was.
    void Adjust(Options& options) const;
    /// The replay's own store, filled with the run's settings.
    GameSession::StoreMaker SandboxStore() const;
    /// Before the scene is built: the clock as the run found it.
    void SetClock(platform::Engine& engine) const;
    /// Before each frame: the touches due before it.
    void PushDue(platform::Engine& engine);
    /// Whether the run's frames are all played.
    bool Finished(const platform::Engine& engine) const;
    /// The replay's "replay" report field: "matched", "differs" (the first field
    /// of the claim that came out otherwise, or null), "build", "claimed" and "replayed".
    nlohmann::json Outcome(GameSession& session) const;
    /// The claim the session's recording makes for the replayed run.
    RunClaim Replayed(GameSession& session) const;

    const RecordedRun& run() const { return _run; }

    /// A claim as a report shows it.
    static nlohmann::json ClaimJson(const RunClaim& claim);
    /// The first field in which two claims differ, or nothing.
    static std::optional<std::string> FirstDifference(const RunClaim& claimed,
                                                      const RunClaim& replayed);

private:
    RecordedRun _run;
    size_t _next = 0;
};

}  // namespace app::replay
