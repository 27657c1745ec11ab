#include "app/RunSteps.h"

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/ReportFields.h"
#include "app/RunReport.h"
#include "content/LoadError.h"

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
    }
    return std::nullopt;
}

void PlayFrame(const Options& options, GameSession& session, float dt) {
    session.Frame(dt);
    if (options.mode && session.engine().time().frameCount == 1) session.PressMode(*options.mode);
}

bool LimitsReached(const Options& options, GameSession& session) {
    const platform::Time& time = session.engine().time();
    if (options.frames && time.frameCount >= *options.frames) return true;
    if (options.seconds && time.time >= *options.seconds - 1e-9) return true;
    if (options.games) {
        std::optional<int> ended = GamesEnded(session.engine());
        if (ended && *ended >= *options.games) return true;
    }
    return false;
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
