#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Time.h"

namespace platform {

class SequenceRunner;
struct SequenceState;

/// A timed sequence: a coroutine run by the frame loop. Write one as a member
/// function returning `Sequence` and start it with `Component::StartSequence`.
/// Inside, `co_await WaitSeconds(s)`, `co_await NextFrame()`,
/// `co_await WaitUntil(pred)` or `co_await handle` (another sequence).
class Sequence {
public:
    struct promise_type {
        /// What the sequence waits for; tested once per frame by the runner.
        std::function<bool()> ready;
        std::exception_ptr error;
        /// The clock of the runner that runs it; its waits count on this clock.
        const Time* clock = nullptr;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : _handle(h) {}
    Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Sequence() { Reset(); }

    /// Hands the coroutine over to a runner.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

/// A handle to a running sequence; `Stop` ends it at once. A default handle is
/// inert: stopping it, or a sequence that has ended, is harmless.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceState> state) : _state(std::move(state)) {}

    void Stop();
    bool IsRunning() const;

    /// Waiting on a handle resumes once that sequence has ended.
    auto operator co_await() const;

private:
    std::weak_ptr<SequenceState> _state;
};

namespace detail {
/// Suspends and leaves a readiness test for the runner.
struct WaitAwaiter {
    std::function<bool()> ready;
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle h) { h.promise().ready = std::move(ready); }
    void await_resume() const {}
};
/// Waits on the clock of the sequence's own runner, from the frame the wait begins.
struct SecondsAwaiter {
    double seconds;
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle h) {
        const Time& clock = *h.promise().clock;
        const double until = clock.time + seconds;
        h.promise().ready = [&clock, until] { return clock.time + kTimeSlack >= until; };
    }
    void await_resume() const {}
};
struct FrameAwaiter {
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle h) {
        const Time& clock = *h.promise().clock;
        const int64_t frame = clock.frameCount;
        h.promise().ready = [&clock, frame] { return clock.frameCount > frame; };
    }
    void await_resume() const {}
};
}  // namespace detail

/// Waits `seconds` of game time, counted from the frame the wait began.
inline detail::SecondsAwaiter WaitSeconds(double seconds) {
    return {seconds};
}
/// Waits until the next frame.
inline detail::FrameAwaiter NextFrame() {
    return {};
}
/// Waits until `predicate` holds; tested once per frame.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}

inline auto SequenceHandle::operator co_await() const {
    SequenceHandle self = *this;
    return detail::WaitAwaiter{[self] { return !self.IsRunning(); }};
}

}  // namespace platform
