#pragma once
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameSession.h"

namespace app {

/// The JSON summary a run writes at exit (--report): frames, game time, wall
/// time and seed, then each area's own fields (see ReportFields.h). Shared by the
/// headless and the window run, so both report alike.
class RunReport {
public:
    /// The summary of the session as it is now; `wallSeconds` is the real time the frames took.
    static nlohmann::json Make(GameSession& session, double wallSeconds);
    /// Writes it to `target`, or to `out` when the target is "-". A failure
    /// writes one line on `err` and returns false.
    static bool Write(const nlohmann::json& report, const std::string& target, std::ostream& out,
                      std::ostream& err);
};

}  // namespace app
