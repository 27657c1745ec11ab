#include "platform/sequence/SequenceRunner.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"

namespace platform {

namespace {
const Time* gClock = nullptr;  // the clock of the runner that is resuming
const Time* gLastClock = nullptr;
}  // namespace

double SequenceNow() {
    const Time* t = gClock ? gClock : gLastClock;
    return t ? t->time : 0.0;
}
long long SequenceFrame() {
    const Time* t = gClock ? gClock : gLastClock;
    return t ? static_cast<long long>(t->frameCount) : 0;
}

namespace {
/// Points the awaiters at this runner's clock for the duration of a scope.
struct ClockScope {
    const Time* previous;
    explicit ClockScope(const Time& t) : previous(gClock) {
        gClock = &t;
        gLastClock = &t;
    }
    ~ClockScope() { gClock = previous; }
};
}  // namespace

SequenceState::~SequenceState() {
    if (coroutine) coroutine.destroy();
}

void SequenceHandle::Stop() {
    if (auto state = _state.lock()) state->ended = true;
}

bool SequenceHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->ended;
}

SequenceRunner::~SequenceRunner() { StopAll(); }

SequenceHandle SequenceRunner::Start(Component* owner, Sequence sequence) {
    auto state = std::make_shared<SequenceState>();
    state->coroutine = sequence.Release();
    state->owner = owner;
    state->ownerKey = owner;
    state->ownerName = owner ? owner->TypeName() : "sequence";
    if (!state->coroutine) {
        state->ended = true;
        return SequenceHandle(state);
    }
    _running.push_back(state);
    Step(state);
    return SequenceHandle(state);
}

void SequenceRunner::Step(const std::shared_ptr<SequenceState>& state) {
    ClockScope scope(_time);
    auto& promise = state->coroutine.promise();
    promise.ready = nullptr;
    state->coroutine.resume();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            _log.Error(state->ownerName + ": " + e.what());
        } catch (...) {
            _log.Error(state->ownerName + ": unknown failure in a sequence");
        }
        promise.error = nullptr;
        state->ended = true;
    }
    if (state->coroutine.done()) state->ended = true;
}

void SequenceRunner::Resume() {
    ClockScope scope(_time);
    auto snapshot = _running;
    for (auto& state : snapshot) {
        if (state->ended) continue;
        if (state->ownerKey && !state->owner) {  // its component is gone
            state->ended = true;
            continue;
        }
        auto& ready = state->coroutine.promise().ready;
        bool go = true;
        if (ready) {
            try {
                go = ready();
            } catch (const std::exception& e) {
                _log.Error(state->ownerName + ": " + e.what());
                state->ended = true;
                continue;
            }
        }
        if (go) Step(state);
    }
    std::erase_if(_running, [](const auto& s) { return s->ended; });
}

void SequenceRunner::StopAllOf(const Component* owner) {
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
