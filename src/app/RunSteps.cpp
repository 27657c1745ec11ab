#include "app/RunSteps.h"

#include <functional>

#include "app/DataFolder.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "app/RunReport.h"
#include "app/replay/RunFolder.h"
#ifndef __EMSCRIPTEN__
#include "app/board/HttpBoardLink.h"
#endif
#include "app/replay/RunShelf.h"
#include "content/LoadError.h"
#include "platform/ads/AdUnitIds.h"

namespace app::run_steps {

namespace {

/// A step of the scene's load; a content fault is the run's exit code, named on `err`.
std::optional<int> SceneStep(const std::function<void()>& step, std::ostream& err) {
    try {
        step();
    } catch (const content::LoadError& e) {
        err << "skyputt: " << e.what() << "\n";
        return kExitBadScene;
    } catch (const platform::AdUnitError& e) {
        err << "skyputt: " << e.what() << "\n";
        return kExitBadScene;
    } catch (const DataFolderError& e) {
        err << "skyputt: " << e.what() << "\n";
        return kExitBadScene;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> ReadReplay(Options& options, std::optional<replay::RunReplay>& replay,
                              std::ostream& err) {
    if (!options.replay) return std::nullopt;
    if (options.inputScript) {
        err << "skyputt: --replay plays the run's own touches; leave out --input-script\n";
        return kExitUsage;
    }
    std::string error;
    auto run = replay::RunReplay::Read(*options.replay, error);
    if (!run) {
        err << "skyputt: --replay: " << error << "\n";
        return kExitUsage;
    }
    if (auto refusal = replay::RunReplay::Refusal(*run)) {
        err << "skyputt: --replay: " << *refusal << "\n";
        return kExitCannotReplay;
    }
    replay.emplace(std::move(*run));
    replay->Adjust(options);
    return std::nullopt;
}

std::optional<int> ReadScript(Options& options, std::optional<InputScript>& script,
                              std::ostream& err) {
    if (!options.inputScript) return std::nullopt;
    try {
        script = InputScript::Load(*options.inputScript);
    } catch (const ScriptError& e) {
        err << "skyputt: " << e.what() << "\n";
        return kExitUsage;
    }
    // The command line wins: the script's seed and adverts fill in only what was not given. Either
    // may be missing from the script too, and then the option stays empty.
    if (!options.seed) options.seed = script->seed();
    if (!options.ads) options.ads = script->ads();
    return std::nullopt;
}

namespace {

void ConnectBoard(const BoardAddress& address, const std::optional<std::string>& saveDir,
                  GameSession& session) {
#ifdef __EMSCRIPTEN__
    // A program under node has no network of its own; the page has its own link.
    (void)address;
    (void)saveDir;
    session.log().Warning("--board: no board from a program under node");
#else
    session.ConnectBoard(
        address, std::make_unique<HttpBoardLink>(address, session.log()),
        saveDir ? std::make_unique<replay::RunFolder>(std::filesystem::path(*saveDir) / "board")
                : nullptr);
#endif
}

}  // namespace

std::optional<int> Prepare(const Options& options, GameSession& session,
                           const std::optional<InputScript>& script,
                           std::unique_ptr<TouchRecorder>& recorder, std::ostream& err) {
    if (script && script->seed() && *script->seed() != session.seed())
        session.log().Warning("--seed " + std::to_string(session.seed()) +
                              " plays the input script, not the seed it was recorded with (" +
                              std::to_string(*script->seed()) + ")");
    if (auto failed = SceneStep([&] { session.Load(GameSession::SceneFile(options)); }, err))
        return failed;
    // The player's best runs are kept beside the save; a replay keeps nothing.
    if (options.saveDir && !options.replay)
        session.KeepRuns(std::make_unique<replay::RunShelf>(
            std::make_unique<replay::RunFolder>(std::filesystem::path(*options.saveDir) / "runs"),
            "", session.log()));
    // A replay plays a run already made: it sends nothing.
    if (options.board && !options.replay) ConnectBoard(*options.board, options.saveDir, session);
    if (options.record) {
        recorder = std::make_unique<TouchRecorder>();
        std::string error;
        if (!recorder->Open(*options.record, session.seed(), error,
                            platform::FormatAdSettings(session.ads().settings()))) {
            err << "skyputt: --record: " << error << "\n";
            return kExitFailure;
        }
        // Both runners play fixed frames while recording, so the replay's line up.
        recorder->Attach(session.engine(), HeadlessRunner::kFrame);
    }
    return std::nullopt;
}

std::optional<int> ReadScene(const Options& options, GameSession& session, std::ostream& err) {
    return SceneStep([&] { session.Read(GameSession::SceneFile(options)); }, err);
}

std::optional<int> BuildScene(GameSession& session, std::ostream& err) {
    return SceneStep([&] { session.Build(); }, err);
}

void PlayFrame(const Options& options, GameSession& session, float dt) {
    session.Frame(dt);
    // Tested after the frame, so the button is pressed once, when the first frame has been played.
    if (options.mode && session.engine().time().frameCount == 1) session.PressMode(*options.mode);
}

bool LimitsReached(const Options& options, GameSession& session) {
    const platform::Time& time = session.engine().time();
    if (options.frames && time.frameCount >= *options.frames) return true;
    // The small slack absorbs rounding in the summed frame times: a total a hair under the limit,
    // such as 9.9999999999 for 10, counts as reached instead of costing one more frame.
    if (options.seconds && time.time >= *options.seconds - 1e-9) return true;
    if (options.games && session.tally().GamesEnded() >= *options.games) return true;
    return false;
}

int Finish(const Options& options, GameSession& session, TouchRecorder* recorder,
           std::chrono::steady_clock::time_point started, std::ostream& out, std::ostream& err,
           const replay::RunReplay* replay) {
    // The replay's outcome is taken before the quit, which would end its game again.
    nlohmann::json outcome = replay ? replay->Outcome(session) : nlohmann::json();
    session.Quit();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    bool recorded = true;
    if (std::string error; recorder && !recorder->Close(error)) {
        err << "skyputt: --record: " << error << "\n";
        recorded = false;
    }
    if (options.report) {
        nlohmann::json report = RunReport::Make(session, wall);
        if (replay) report["replay"] = outcome;
        if (!RunReport::Write(report, *options.report, out, err)) return kExitFailure;
    }
    return recorded ? kExitOk : kExitFailure;
}

}  // namespace app::run_steps
