// The browser build's entry: the page calls main once, then the browser calls
// the game's frame at its own pace. The page reaches the game through the
// functions below (Module._skyputt_report and the like).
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
EM_JS(void, skyputt_mark_first_frame, (), {
    performance.mark('skyputt-first-frame');
    if (Module.onFirstFrame) Module.onFirstFrame();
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

/// The start's next step, then a return to the browser until the one after it: a
/// task each, so the page paints and answers between them.
void StartStep(void*) {
    std::string error;
    app::WebGame::Starting starting = app::WebGame::Starting::Failed;
    try {
        starting = webGame->StartStep(error);
    } catch (const std::exception& e) {
        error = e.what();  // as the desktop program's last words, not a silent page
    }
    switch (starting) {
        case app::WebGame::Starting::More:
            emscripten_async_call(&StartStep, nullptr, 0);
            break;
        case app::WebGame::Starting::Failed:
            if (error.empty()) break;  // stopped: the page says where the game went
            std::fprintf(stderr, "[error] skyputt: %s\n", error.c_str());
            skyputt_show_problem(error.c_str());
            break;
        case app::WebGame::Starting::Started:
            emscripten_set_main_loop(&Frame, 0, false);
            break;
    }
}

/// The start's first step, in a task after the runtime's own start.
void BeginStart(void*) {
    std::string error;
    bool started = false;
    try {
        started = webGame->Start(emscripten_run_script_string("location.search"), error);
    } catch (const std::exception& e) {
        error = e.what();  // as the desktop program's last words, not a silent page
    }
    if (!started) {
        std::fprintf(stderr, "[error] skyputt: %s\n", error.c_str());
        skyputt_show_problem(error.c_str());
        return;
    }
    emscripten_async_call(&StartStep, nullptr, 0);
}

}  // namespace

int main() {
    webGame = new app::WebGame(std::chrono::steady_clock::now());
    emscripten_async_call(&BeginStart, nullptr, 0);
    return 0;
}
