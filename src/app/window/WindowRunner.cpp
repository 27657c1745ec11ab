#include "app/window/WindowRunner.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/RunSteps.h"
#include "app/window/SdlWindow.h"
#include "app/window/WindowApp.h"

namespace app {

std::optional<std::string> WindowRunner::PreferencesPath() {
    return SdlWindow::PreferencesPath();
}

int WindowRunner::Run(std::ostream& out, std::ostream& err) {
    if (auto missing = SdlWindow::MissingDisplay()) {
        err << "skyputt: " << *missing << "; run with --headless to play without a window\n";
        return kExitFailure;
    }
    if (auto failed = run_steps::ReadScript(_options, _script, err)) return *failed;
    GameSession session(_options);
    std::unique_ptr<TouchRecorder> recorder;
    WindowApp window(_options, session.engine(), _launched);
    // The scene loads while the window opens; its messages wait until then, and
    // a scene that does not load ends the run before the window is shown.
    std::optional<int> failed;
    std::ostringstream loadErrors;
    std::string error;
    bool opened = window.Open(error, [&] {
        failed = run_steps::Prepare(_options, session, _script, recorder, loadErrors);
        return !failed;
    });
    err << loadErrors.str();
    if (failed) return *failed;
    if (!opened) {
        err << "skyputt: no window: " << error << " (--headless runs without one)\n";
        return kExitFailure;
    }
    if (_script) window.SetScript(&*_script);
    window.SetHooks({[&](float dt) { Frame(session, dt); }, [&] { return Finished(session); }});

    auto started = std::chrono::steady_clock::now();
    window.Run();
    return run_steps::Finish(_options, session, recorder.get(), started, out, err);
}

void WindowRunner::Frame(GameSession& session, float dt) {
    session.Frame(dt);
    // The mode is pressed once the start screen is up, as a player would.
    if (_options.mode && session.engine().time().frameCount == 1) session.PressMode(*_options.mode);
}

bool WindowRunner::Finished(GameSession& session) const {
    // Without a limit the window stays until the player closes it.
    const platform::Time& time = session.engine().time();
    if (_options.frames && time.frameCount >= *_options.frames) return true;
    if (_options.seconds && time.time >= *_options.seconds - 1e-9) return true;
    if (_options.games) {
        if (session.tally().GamesEnded() >= *_options.games) return true;
    }
    return false;
}

}  // namespace app
