#include "app/RunReport.h"

#include <fstream>
#include <ostream>

#include "app/ReportFields.h"
#include "app/replay/RunCodec.h"
#include "app/replay/RunRecorder.h"

namespace app {

nlohmann::json RunReport::Make(GameSession& session, double wallSeconds) {
    platform::Engine& engine = session.engine();
    nlohmann::json report;
    report["frames"] = engine.time().frameCount;
    report["gameTime"] = engine.time().time;
    report["wallTime"] = wallSeconds;
    report["seed"] = session.seed();
    // The link of the last run that ended, to open it anywhere the game runs.
    const auto& finished = session.recorder().lastFinished();
    report["lastRunLink"] =
        finished ? nlohmann::json(replay::RunLink(*finished, session.site())) : nullptr;
    AddFlowFields(report, engine, session.tally());
    AddCourseFields(report, engine);
    AddShotFields(report, engine);
    AddRuntimeFields(report, engine);
    AddCollectionFields(report, engine);
    AddButtonFields(report, engine);
    AddAdvertFields(report, engine);
    return report;
}

bool RunReport::Write(const nlohmann::json& report, const std::string& target, std::ostream& out,
                      std::ostream& err) {
    std::string text = report.dump(2) + "\n";
    if (target == "-") {
        // Flushed before the check so that a failed write shows in the stream's state.
        out << text << std::flush;
        return static_cast<bool>(out);
    }
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing writes out what is still buffered, so the one check after it covers opening, writing
    // and closing.
    file.close();
    if (file) return true;
    err << "skyputt: cannot write the report to " << target << "\n";
    return false;
}

}  // namespace app
