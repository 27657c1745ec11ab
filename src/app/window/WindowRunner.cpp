#include "app/window/WindowRunner.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/RunSteps.h"
#include "app/window/SdlWindow.h"
#include "app/window/WindowApp.h"

namespace app {

namespace {

bool EnvironmentSays(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::string(value) != "0";
}

}  // namespace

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
    SdlWindow::Settings settings;
    settings.size = _options.window;
    // A test hook: SKYPUTT_GLES=1 asks for an OpenGL ES 3.0 context, as a browser has.
    settings.gles = EnvironmentSays("SKYPUTT_GLES");
    WindowApp window(_options, session.engine(), _launched, std::make_unique<SdlWindow>(settings));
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
    window.SetHooks({[&](float dt) { run_steps::PlayFrame(_options, session, dt); },
                     [&] { return run_steps::LimitsReached(_options, session); }});

    auto started = std::chrono::steady_clock::now();
    window.Run();
    return run_steps::Finish(_options, session, recorder.get(), started, out, err);
}

}  // namespace app
