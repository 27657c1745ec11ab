// The browser build's entry: the page calls main once, the start's steps follow
// in tasks of their own, then the browser calls the game's frame at its own pace. The page reaches
// the game through the functions below (Module._skyputt_report and the like).
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "app/web/WebGame.h"

namespace {

app::WebGame* webGame = nullptr;  // lives as long as the page
std::string lastReport;

// clang-format off
EM_JS(void, skyputt_show_problem, (const char* text), {
    if (Module.showProblem) Module.showProblem(UTF8ToString(text));
});
// The page marks the first frame itself, once it shows it (page.js).
EM_JS(void, skyputt_mark_first_frame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
    else performance.mark('skyputt-first-frame');
});
// clang-format on

bool framed = false;

void Frame() {
    bool more = false;
    try {
        more = webGame->Frame();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "[error] skyputt: %s\n", e.what());
        skyputt_show_problem(e.what());
    }
    if (!framed) {
        framed = true;
        skyputt_mark_first_frame();
    }
    if (!more) emscripten_cancel_main_loop();
}

}  // namespace

extern "C" {

/// The same JSON object as --report writes, as text (window.skyputtReport parses it).
EMSCRIPTEN_KEEPALIVE const char* skyputt_report() {
    lastReport = webGame ? webGame->Report() : "null";
    return lastReport.c_str();
}

/// Writes unsaved progress now: the page calls it when it is being left.
EMSCRIPTEN_KEEPALIVE void skyputt_save() {
    if (webGame) webGame->SaveNow();
}

/// The page is left for good: the game's quit step, then the last save.
EMSCRIPTEN_KEEPALIVE void skyputt_leave() {
    if (webGame) webGame->LeaveForGood();
}

/// Another tab takes the game over: the last save, then the game stops.
EMSCRIPTEN_KEEPALIVE void skyputt_stop() {
    if (webGame) webGame->Stop();
}

}  // extern "C"

namespace {

bool begun = false;  // the start's first step has run

// clang-format off
// The start's next step in a task of its own: a message the page posts to itself
// comes without the timers' clamp, and the browser paints and answers between.
EM_JS(void, skyputt_yield_to_page, (), {
    if (!Module.startSteps) {
        Module.startSteps = new MessageChannel();
        Module.startSteps.port1.onmessage = () => Module._skyputt_start_step();
    }
    Module.startSteps.port2.postMessage(0);
});
// clang-format on

void ShowFailure(const std::string& error) {
    std::fprintf(stderr, "[error] skyputt: %s\n", error.c_str());
    skyputt_show_problem(error.c_str());
}

/// The start's first step: the address's options and the session.
void BeginStart() {
    std::string error;
    bool started = false;
    try {
        started = webGame->Start(emscripten_run_script_string("location.search"), error);
    } catch (const std::exception& e) {
        error = e.what();  // as the desktop program's last words, not a silent page
    }
    if (!started) {
        ShowFailure(error);
        return;
    }
    skyputt_yield_to_page();
}

/// Each later step, until the game runs and the browser calls its frames.
void ContinueStart() {
    std::string error;
    app::WebGame::Starting starting = app::WebGame::Starting::Failed;
    try {
        starting = webGame->StartStep(error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    switch (starting) {
        case app::WebGame::Starting::More:
            skyputt_yield_to_page();
            break;
        case app::WebGame::Starting::Failed:
            if (!error.empty()) ShowFailure(error);  // empty: stopped, the page says where it went
            break;
        case app::WebGame::Starting::Started:
            emscripten_set_main_loop(&Frame, 0, false);
            break;
    }
}

}  // namespace

extern "C" {

/// The start's next step, a task each (the page calls it; see skyputt_yield_to_page).
EMSCRIPTEN_KEEPALIVE void skyputt_start_step() {
    if (begun) {
        ContinueStart();
        return;
    }
    begun = true;
    BeginStart();
}

}  // extern "C"

int main() {
    webGame = new app::WebGame(std::chrono::steady_clock::now());
    skyputt_yield_to_page();  // the runtime's own start is a task apart
    return 0;
}
