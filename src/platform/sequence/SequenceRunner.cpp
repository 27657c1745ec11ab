/*
 * Drives coroutines frame by frame: starting one runs it to its first wait, and each later pass
 * tests the stored wait and resumes those that are ready. Stopping only sets a shared flag; the
 * coroutine frame is destroyed when the last shared pointer to its state goes. Handles hold weak
 * pointers, so they never keep a sequence alive.
 */
#include "platform/sequence/SequenceRunner.h"

#include <utility>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
constexpr const char* kUnknownInASequence = "unknown failure in a sequence";
}  // namespace

SequenceState::~SequenceState() {
    if (coroutine) coroutine.destroy();
}

void SequenceHandle::Stop() {
    // Only a flag, because a sequence may stop itself and its frame must not be destroyed while it
    // is executing.
    if (auto state = _state.lock()) state->ended = true;
}

bool SequenceHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->ended;
}

SequenceRunner::~SequenceRunner() {
    StopAll();
}

SequenceHandle SequenceRunner::Start(Tracked* owner, const char* ownerName, Sequence sequence) {
    auto state = std::make_shared<SequenceState>();
    state->coroutine = sequence.Release();
    state->owner = owner;
    state->ownerKey = owner;
    state->ownerName = owner ? ownerName : "sequence";
    if (!state->coroutine) {
        state->ended = true;
        return SequenceHandle(state);
    }
    state->coroutine.promise().clock = &_time;  // its waits count on this runner's clock
    // Listed before the first step, so a StopAllOf made during that step finds it.
    _running.push_back(state);
    Step(state);
    return SequenceHandle(state);
}

void SequenceRunner::Fail(SequenceState& state, const char* what) {
    _log.Error(state.ownerName + ": " + what);
    state.ended = true;
}

void SequenceRunner::Step(const std::shared_ptr<SequenceState>& state) {
    auto& promise = state->coroutine.promise();
    // Cleared so a finished wait cannot be tested again; the next co_await stores its own.
    promise.ready = nullptr;
    state->coroutine.resume();
    if (promise.error) {
        std::exception_ptr error = std::exchange(promise.error, nullptr);
        auto fail = [&](const char* what) { Fail(*state, what); };
        Guarded([&] { std::rethrow_exception(error); }, fail, kUnknownInASequence);
    }
    if (state->coroutine.done()) state->ended = true;
}

void SequenceRunner::Resume() {
    // Resumed code may start or stop sequences and so change _running; the copy keeps the
    // iteration valid and the states alive.
    auto snapshot = _running;
    for (auto& state : snapshot) {
        if (state->ended) continue;
        // ownerKey keeps the address after owner turns null, which tells a lost owner from a
        // sequence started without one.
        if (state->ownerKey && !state->owner) {  // its component is gone
            state->ended = true;
            continue;
        }
        auto& ready = state->coroutine.promise().ready;
        bool go = true;
        auto fail = [&](const char* what) { Fail(*state, what); };
        if (ready && !Guarded([&] { go = ready(); }, fail, kUnknownInASequence)) continue;
        if (go) Step(state);
    }
    std::erase_if(_running, [](const auto& s) { return s->ended; });
}

void SequenceRunner::StopAllOf(const Tracked* owner) {
    for (auto& state : _running)
        if (state->ownerKey == owner) state->ended = true;
    std::erase_if(_running, [](const auto& s) { return s->ended; });
}

void SequenceRunner::StopAll() {
    for (auto& state : _running) state->ended = true;
    _running.clear();
}

size_t SequenceRunner::RunningCount() const {
    size_t n = 0;
    for (auto& s : _running)
        if (!s->ended) ++n;
    return n;
}

}  // namespace platform
