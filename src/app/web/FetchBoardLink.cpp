#include "app/web/FetchBoardLink.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// The answers wait in the page by request number until the game picks them up:
// status -1 while on the way, 0 when none came (the network, the time-out).
// clang-format off
EM_JS(void, skyputt_board_send, (int id, const char* method, const char* url, const char* body,
                                 int timeoutMs), {
    const answers = Module.skyputtBoard || (Module.skyputtBoard = new Map());
    answers.set(id, {status: -1, body: ""});
    const request = {method: UTF8ToString(method), cache: "no-store"};
    const text = UTF8ToString(body);
    if (text) {
        request.body = text;
        request.headers = {"Content-Type": "application/json"};
    }
    const done = (status, text) => answers.set(id, {status: status, body: text});
    try {
        const abort = new AbortController();
        setTimeout(() => abort.abort(), timeoutMs);
        request.signal = abort.signal;
        fetch(UTF8ToString(url), request)
            .then((response) => response.text().then((text) => done(response.status, text)))
            .catch(() => done(0, ""));
    } catch (e) {
        done(0, "");
    }
});
EM_JS(int, skyputt_board_status, (int id), {
    const answer = Module.skyputtBoard && Module.skyputtBoard.get(id);
    return answer ? answer.status : 0;
});
EM_JS(char*, skyputt_board_take, (int id), {
    const answer = Module.skyputtBoard.get(id);
    Module.skyputtBoard.delete(id);
    return stringToNewUTF8(answer ? answer.body : "");
});
EM_JS(void, skyputt_board_drop, (int id), {
    if (Module.skyputtBoard) Module.skyputtBoard.delete(id);
});
// clang-format on

namespace app {

namespace {
int next_request = 0;
}  // namespace

FetchBoardLink::~FetchBoardLink() {
    for (const Waiting& waiting : _waiting) skyputt_board_drop(waiting.id);
}

void FetchBoardLink::Send(const std::string& method, const std::string& path,
                          const std::string& body, Done done) {
    const int id = ++next_request;
    skyputt_board_send(id, method.c_str(), (_origin + path).c_str(), body.c_str(), kTimeoutMs);
    _waiting.push_back({id, std::move(done)});
}

void FetchBoardLink::Poll() {
    std::vector<Waiting> answered;
    for (auto it = _waiting.begin(); it != _waiting.end();) {
        if (skyputt_board_status(it->id) < 0) {
            ++it;
            continue;
        }
        answered.push_back(std::move(*it));
        it = _waiting.erase(it);
    }
    // Answers are handed on after the list is settled: a callback may send again.
    for (Waiting& waiting : answered) {
        platform::BoardAnswer answer;
        answer.status = skyputt_board_status(waiting.id);
        char* body = skyputt_board_take(waiting.id);
        answer.body = body;
        std::free(body);
        if (waiting.done) waiting.done(answer);
    }
}

}  // namespace app
