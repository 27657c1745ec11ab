#include "app/RunSteps.h"

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/RunReport.h"
#include "content/LoadError.h"
#include "platform/ads/AdUnitIds.h"

namespace app::run_steps {

std::optional<int> Prepare(const Options& options, GameSession& session,
                           std::optional<InputScript>& script, std::ostream& err) {
    if (options.inputScript) {
        try {
            script = InputScript::Load(*options.inputScript);
        } catch (const ScriptError& e) {
            err << "skyputt: " << e.what() << "\n";
            return kExitUsage;
        }
    }
    try {
        session.Load(GameSession::SceneFile(options));
    } catch (const content::LoadError& e) {
        err << "skyputt: " << e.what() << "\n";
        return kExitBadScene;
    } catch (const platform::AdUnitError& e) {
        err << "skyputt: " << e.what() << "\n";
        return kExitBadScene;
    }
    return std::nullopt;
}

int Finish(const Options& options, GameSession& session,
           std::chrono::steady_clock::time_point started, std::ostream& out, std::ostream& err) {
    session.Quit();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (options.report &&
        !RunReport::Write(RunReport::Make(session, wall), *options.report, out, err))
        return kExitFailure;
    return kExitOk;
}

}  // namespace app::run_steps
