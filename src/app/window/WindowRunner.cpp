#include "app/window/WindowRunner.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/RunSteps.h"
#include "app/window/ScreenNotice.h"
#include "app/window/SdlWindow.h"
#include "app/window/WindowApp.h"
#include "platform/store/SettingsStore.h"

namespace app {

namespace {

/// A store in memory: the menu a refused replay opens on keeps nothing.
GameSession::StoreMaker SandboxStore() {
    return [](platform::Log&) { return std::make_unique<platform::MemorySettingsStore>(); };
}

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
    // A run that cannot be replayed here opens the game's menu with the reason
    // instead, on a store of its own all the same, and the run exits with its code.
    std::optional<replay::RunReplay> replaying;
    std::optional<int> refused;
    std::string notice;
    if (_options.replay) {
        std::ostringstream why;
        refused = run_steps::ReadReplay(_options, replaying, why);
        if (refused) {
            err << why.str();
            notice = why.str();
            const std::string prefix = "skyputt: --replay: ";
            if (notice.rfind(prefix, 0) == 0) notice.erase(0, prefix.size());
            while (!notice.empty() && notice.back() == '\n') notice.pop_back();
            notice[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(notice[0])));
            _options.replay.reset();
        }
    }
    if (auto failed = run_steps::ReadScript(_options, _script, err)) return *failed;
    GameSession session(_options, _options.replay ? replaying->SandboxStore()
                                  : refused       ? SandboxStore()
                                                  : GameSession::StoreMaker{});
    if (replaying) replaying->SetClock(session.engine());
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
    if (!notice.empty()) ScreenNotice::Show(session.engine().scene(), notice);
    window.SetHooks({[&](float dt) {
                         if (replaying) replaying->PushDue(session.engine());
                         run_steps::PlayFrame(_options, session, dt);
                     },
                     [&] {
                         return (replaying && replaying->Finished(session.engine())) ||
                                run_steps::LimitsReached(_options, session);
                     }});

    auto started = std::chrono::steady_clock::now();
    window.Run();
    const int exit = run_steps::Finish(_options, session, recorder.get(), started, out, err,
                                       replaying ? &*replaying : nullptr);
    return refused ? *refused : exit;
}

}  // namespace app
