#include "app/HeadlessRunner.h"

#include <chrono>
#include <ostream>

#include "app/RunSteps.h"

namespace app {

int HeadlessRunner::Run(std::ostream& out, std::ostream& err) {
    if (auto failed = run_steps::ReadReplay(_options, _replay, err)) return *failed;
    if (auto failed = run_steps::ReadScript(_options, _script, err)) return *failed;
    GameSession session(_options, _replay ? _replay->SandboxStore() : GameSession::StoreMaker{});
    if (_replay) _replay->SetClock(session.engine());
    std::unique_ptr<TouchRecorder> recorder;
    if (auto failed = run_steps::Prepare(_options, session, _script, recorder, err)) return *failed;
    WarnAboutIgnored(session);

    auto started = std::chrono::steady_clock::now();
    RunFrames(session);
    return run_steps::Finish(_options, session, recorder.get(), started, out, err,
                             _replay ? &*_replay : nullptr);
}

void HeadlessRunner::RunFrames(GameSession& session) {
    platform::Engine& engine = session.engine();
    while (!Finished(session)) {
        // An event is due at the first frame whose game time reaches it.
        if (_script) _script->PushDue(engine.time().time + kFrame, engine.input());
        if (_replay) _replay->PushDue(engine);
        session.Frame(kFrame);
        // The mode is pressed once the start screen is up, as a player would.
        if (_options.mode && engine.time().frameCount == 1) session.PressMode(*_options.mode);
    }
}

bool HeadlessRunner::Finished(GameSession& session) const {
    const platform::Time& time = session.engine().time();
    constexpr double kEpsilon = 1e-9;
    // A replay plays the run's frames, unless a limit says stop sooner.
    if (_replay && _replay->Finished(session.engine())) return true;
    if (_options.frames && time.frameCount >= *_options.frames) return true;
    if (_options.seconds && time.time >= *_options.seconds - kEpsilon) return true;
    if (_options.games) {
        if (session.tally().GamesEnded() >= *_options.games) return true;
        if (!_options.frames && !_options.seconds && time.time >= kGamesTimeLimit) return true;
    }
    if (_replay) return false;
    if (!_options.frames && !_options.seconds && !_options.games) {
        // With nothing else to say when to stop, the bot plays one whole game.
        if (_options.autoplay) {
            return session.tally().GamesEnded() >= 1 || time.time >= kGamesTimeLimit;
        }
        return time.frameCount >= kDefaultFrames;
    }
    return false;
}

void HeadlessRunner::WarnAboutIgnored(GameSession& session) const {
    platform::Log& log = session.log();
    if (_options.screenshot)
        log.Warning("--screenshot needs the window; a headless run draws nothing");
}

}  // namespace app
