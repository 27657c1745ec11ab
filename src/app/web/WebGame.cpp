#include "app/web/WebGame.h"

#include <emscripten/emscripten.h>

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "app/GameSession.h"
#include "app/RunReport.h"
#include "app/RunSteps.h"
#include "app/UrlOptions.h"
#include "app/replay/RunCodec.h"
#include "app/replay/RunShelf.h"
#include "app/web/BrowserCanvas.h"
#include "app/web/FetchBoardLink.h"
#include "app/web/LocalStorage.h"
#include "app/window/WindowApp.h"
#include "game/common/SettingsKeys.h"
#include "game/game_flow/GameController.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/store/DelayedSaveStore.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StorageSettingsStore.h"

// clang-format off
// A small line over the top of the page, by its id: made, changed, or removed
// when the text is empty; one with `seconds` goes by itself. textContent: the
// text may hold what an address said.
EM_JS(void, skyputt_page_notice, (const char* id, const char* text, int seconds), {
    const name = UTF8ToString(id);
    const line = UTF8ToString(text);
    let note = document.getElementById(name);
    if (!line) {
        if (note) note.remove();
        return;
    }
    if (!note) {
        note = document.createElement("div");
        note.id = name;
        note.setAttribute("role", "status");
        note.style.cssText = "position:fixed;left:0;right:0;padding:6px 10px;font:15px sans-serif;" +
                             "background:rgba(0,0,0,0.8);color:#fff;z-index:10;pointer-events:none";
        note.style.top = (document.querySelectorAll("[data-skyputt-notice]").length * 2.2) + "em";
        note.setAttribute("data-skyputt-notice", "");
        document.body.appendChild(note);
    }
    note.textContent = line;
    if (seconds > 0) setTimeout(() => note.remove(), seconds * 1000);
});

EM_JS(int, skyputt_may_write, (), {
    return (Module.mayWrite ? Module.mayWrite() : Module.storageHeld !== false) ? 1 : 0;
});

// Browsers hold sound back until a gesture; emscripten's OpenAL tries once, on
// the first touchstart, which is not a gesture to every browser. Try on each
// touch end and click until it runs.
EM_JS(void, skyputt_resume_audio, (), {
    if (typeof AL === 'undefined' || !AL.currentCtx) return;
    var audio = AL.currentCtx.audioCtx;
    if (audio && audio.state === 'suspended') audio.resume();
});
// Read-only, for tests and tools: the state of the game's Web Audio context
// ("suspended", "running", ...), or null when the game has none (muted, or no
// sound device).
EM_JS(void, skyputt_expose_audio_state, (), {
    window.skyputtAudioState = function() {
        if (typeof AL === 'undefined' || !AL.currentCtx || !AL.currentCtx.audioCtx) return null;
        return AL.currentCtx.audioCtx.state;
    };
});
// A game another tab took over falls silent.
EM_JS(void, skyputt_suspend_audio, (), {
    if (typeof AL === 'undefined' || !AL.currentCtx) return;
    var audio = AL.currentCtx.audioCtx;
    if (audio && audio.state === 'running') audio.suspend();
});
// The page keeps the screen awake while a game is in play (page.js).
EM_JS(void, skyputt_page_playing, (int playing), {
    if (Module.onPlaying) Module.onPlaying(playing !== 0);
});
// The system's prefers-reduced-motion, as the page read it.
EM_JS(int, skyputt_prefers_reduced_motion, (), {
    return Module.prefersReducedMotion ? 1 : 0;
});
// A stage of the start-up, for the bench and DevTools' timeline.
EM_JS(void, skyputt_mark, (const char* name), {
    performance.mark(UTF8ToString(name));
});
// The bar over a replay (or over the menu a refused link opens on): tapping it
// leaves for the player's own game, the same page without the fragment.
EM_JS(void, skyputt_replay_bar, (const char* text), {
    let bar = document.getElementById("replay-bar");
    if (!bar) {
        bar = document.createElement("button");
        bar.id = "replay-bar";
        bar.type = "button";
        bar.style.cssText = "position:fixed;left:0;right:0;bottom:0;padding:14px 10px;border:0;" +
                            "font:bold 18px sans-serif;background:rgba(20,28,51,0.92);color:#fff;" +
                            "z-index:11;padding-bottom:max(14px, env(safe-area-inset-bottom))";
        bar.addEventListener("click", () => location.replace(location.href.split("#")[0]));
        document.body.appendChild(bar);
    }
    bar.textContent = UTF8ToString(text);
});
// The page's own address, less its query and fragment: where a run's link leads
// (the options of this visit are not the viewer's).
EM_JS(char*, skyputt_page_address, (), {
    return stringToNewUTF8(location.origin + location.pathname);
});
// clang-format on

namespace app {

namespace {

std::unique_ptr<platform::SettingsStore> BrowserStore(platform::Log& log) {
    if (!LocalStorage::Available()) {
        log.Warning("this browser keeps no local storage here: progress lasts only for this visit");
        return std::make_unique<platform::MemorySettingsStore>();
    }
    return std::make_unique<platform::StorageSettingsStore>(std::make_unique<LocalStorage>(), log,
                                                            game::keys::kRanges);
}

}  // namespace

WebGame::WebGame(std::chrono::steady_clock::time_point launched) : _launched(launched) {}

WebGame::~WebGame() {
    _app.reset();
    _session.reset();
}

void WebGame::ReadRunLink() {
    const std::string fragment = emscripten_run_script_string("location.hash");
    if (!replay::LooksLikeRunLink(fragment)) return;
    std::string error;
    auto run = replay::RunFromLink(fragment, error);
    if (run) {
        if (auto refusal = replay::RunReplay::Refusal(*run)) {
            error = *refusal;
            // The reason speaks of the run; the player opened a link.
            if (error.rfind("this run", 0) == 0) error.replace(0, 8, "this link");
            run.reset();
        }
    }
    if (!run) {
        _replayRefused = error;
        return;
    }
    _replay.emplace(std::move(*run));
    _replay->Adjust(_options);
    _options.replay = "#run";  // the page plays the run's touches only, at fixed frames
}

bool WebGame::Start(const std::string& query, std::string& error) {
    skyputt_mark("skyputt-main");
    UrlOptionsResult parsed = ParseUrlOptions(query);
    _options = parsed.options;
    char* address = skyputt_page_address();
    _options.site = address;
    std::free(address);
    ReadRunLink();
    // A replay plays on a store of its own, and so does the menu a refused link
    // opens on: the viewer's save is neither read nor written.
    GameSession::StoreMaker store = &BrowserStore;
    if (_replay) store = _replay->SandboxStore();
    if (!_replayRefused.empty())
        store = [](platform::Log&) { return std::make_unique<platform::MemorySettingsStore>(); };
    _session = std::make_unique<GameSession>(_options, store);
    if (_replay) _replay->SetClock(_session->engine());
    // Before the scene loads, so the first title already stands still.
    if (skyputt_prefers_reduced_motion())
        _session->engine().store().Suggest(game::keys::kReduceMotion, 1);
    const bool ownGame = !_replay && _replayRefused.empty();
    if (ownGame && LocalStorage::Available())
        _session->KeepRuns(std::make_unique<replay::RunShelf>(
            std::make_unique<LocalStorage>(), "skyputt/runs/", _session->log(),
            [] { return skyputt_may_write() != 0; }));
    // The day's board, when the page's address names one on the page's own host or
    // this machine; a replay sends nothing.
    if (_options.board && !PageMayUseBoard(_options.site, *_options.board)) {
        _session->log().Warning("the page's address names a board on another host (" +
                                _options.board->host + "): the game stays offline");
        _options.board.reset();
    }
    if (ownGame && _options.board)
        _session->ConnectBoard(
            *_options.board, std::make_unique<FetchBoardLink>(*_options.board),
            LocalStorage::Available() ? std::make_unique<LocalStorage>() : nullptr);
    // A store in memory (no local storage here) keeps nothing past the visit.
    _savingStore = dynamic_cast<platform::DelayedSaveStore*>(&_session->engine().store());
    // A link with a bad or strange option still opens the game, with its defaults.
    if (const std::string notice = parsed.Notice(); !notice.empty()) {
        _session->log().Warning(notice);
        skyputt_page_notice("address-notice", notice.c_str(), 10);
    }
    auto canvas = std::make_unique<BrowserCanvas>();
    _canvas = canvas.get();
    _app = std::make_unique<WindowApp>(_options, _session->engine(), _launched, std::move(canvas));
    error.clear();
    return true;
}

WebGame::Starting WebGame::StartStep(std::string& error) {
    if (_stopped) {  // another tab took the game before it had started here
        error.clear();
        return Starting::Failed;
    }
    // The scene loads once the GL context is up and its programs are compiling: its
    // file read and parsed in a step of its own, then built in the window's next.
    if (_steps++ == 1) {
        std::ostringstream problems;
        if (!run_steps::ReadScene(_options, *_session, problems)) return Starting::More;
        error = problems.str();
        return Starting::Failed;
    }
    bool loaded = true;
    auto build = [&] {
        std::ostringstream problems;
        loaded = !run_steps::BuildScene(*_session, problems);
        skyputt_mark("skyputt-scene-loaded");
        if (!loaded) _problems = problems.str();
        return loaded;
    };
    switch (_app->OpenStep(error, build)) {
        case WindowApp::Opening::More:
            return Starting::More;
        case WindowApp::Opening::Failed:
            if (!loaded) error = _problems;
            return Starting::Failed;
        case WindowApp::Opening::Open:
            break;
    }
    skyputt_mark("skyputt-window-open");
    _canvas->SetOnHidden([this] { SaveNow(); });
    _canvas->SetOnGesture([this] {
        if (!_stopped) skyputt_resume_audio();
    });
    skyputt_expose_audio_state();
    if (_replay) skyputt_replay_bar("Replay \u2014 tap to play");
    if (!_replayRefused.empty()) {
        std::string notice = _replayRefused;
        notice[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(notice[0])));
        _session->log().Warning("the address's run is not replayed: " + _replayRefused);
        skyputt_page_notice("replay-notice", notice.c_str(), 0);
        skyputt_replay_bar("Tap to play");
    }
    _app->SetHooks({[this](float dt) {
                        if (_replay) _replay->PushDue(_session->engine());
                        run_steps::PlayFrame(_options, *_session, dt);
                        // The first frame's game part: the scene's Starts build the levels.
                        if (_session->engine().time().frameCount == 1)
                            skyputt_mark("skyputt-first-update");
                    },
                    [this] {
                        return (_replay && _replay->Finished(_session->engine())) ||
                               run_steps::LimitsReached(_options, *_session);
                    }});
    _started = std::chrono::steady_clock::now();
    _running = true;
    return Starting::Started;
}

bool WebGame::Frame() {
    if (_stopped || !_running) return false;
    bool more = _app->Frame();
    if (!more && _replay) skyputt_replay_bar("Replay over \u2014 tap to play");
    WatchPlay();
    WatchSaving();
    return more;
}

void WebGame::WatchPlay() {
    platform::Engine& engine = _session->engine();
    if (!engine.HasScene()) return;
    if (engine.sceneLoads() != _watchedLoad) {
        _watchedLoad = engine.sceneLoads();
        _controller = engine.scene().FindObjectOfType<game::GameController>(true);
    }
    const game::GameState state = _controller ? _controller->State() : game::GameState::Start;
    const bool playing = state == game::GameState::Play || state == game::GameState::Resume;
    if (playing == _playing) return;
    _playing = playing;
    skyputt_page_playing(playing ? 1 : 0);
}

void WebGame::WatchSaving() {
    const bool kept = _savingStore && _savingStore->writable() && _savingStore->lastSaveOk();
    if (kept == _progressKept) return;
    _progressKept = kept;
    skyputt_page_notice("saving-notice",
                        kept ? ""
                             : "Your progress is not being saved: this browser's storage is full "
                               "or blocked, so it lasts for this visit only.",
                        0);
}

std::string WebGame::Report() {
    if (!_running) return "null";  // the start's steps have not all run yet
    double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
    nlohmann::json report = RunReport::Make(*_session, wall);
    if (_replay) report["replay"] = _replay->Outcome(*_session);
    if (!_replayRefused.empty()) report["replayRefused"] = _replayRefused;
    return report.dump();
}

void WebGame::SaveNow() {
    if (_session && !_stopped) _session->engine().store().Save();
}

void WebGame::LeaveForGood() {
    if (_running && !_stopped) _session->Quit();
}

void WebGame::Stop() {
    // A tab whose game was taken while it was frozen has nothing to save.
    if (skyputt_may_write()) SaveNow();
    _stopped = true;
    skyputt_page_notice("saving-notice", "", 0);  // the page says where the game went
    skyputt_suspend_audio();
    if (_playing) skyputt_page_playing(0);
    _playing = false;
}

}  // namespace app
