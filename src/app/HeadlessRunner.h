#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>

#include "app/GameSession.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "app/replay/RunReplay.h"

namespace app {

/// Exit codes of the program.
enum ExitCode : int {
    kExitOk = 0,
    kExitFailure = 1,       ///< a failure while running or writing the report
    kExitUsage = 2,         ///< a bad command line or input script
    kExitBadScene = 3,      ///< the scene file or the advert unit identifiers do not load
    kExitCannotReplay = 4,  ///< --replay's run was recorded by another version of the game
};

/// Runs the game without a window: fixed frames of 1/60 s until --frames,
/// --seconds or --games says stop (600 frames when none does, or one whole game
/// when the bot plays), timed touches
/// from the input script, then the quit notification and the report.
class HeadlessRunner {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int64_t kDefaultFrames = 600;
    /// With only --games to stop it, a run still ends after this much game time.
    static constexpr double kGamesTimeLimit = 3600.0;

    explicit HeadlessRunner(Options options) : _options(std::move(options)) {}

    /// The whole run; messages go to `err`, a "-" report to `out`. Returns the exit code.
    int Run(std::ostream& out, std::ostream& err);

private:
    bool Finished(GameSession& session) const;
    void RunFrames(GameSession& session);
    void WarnAboutIgnored(GameSession& session) const;

    Options _options;
    std::optional<InputScript> _script;
    std::optional<replay::RunReplay> _replay;
};

}  // namespace app
