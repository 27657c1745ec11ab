#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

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
/// Common awaiter: suspends and leaves a readiness test for the runner.
struct WaitAwaiter {
    std::function<bool()> ready;
    bool await_ready() const { return false; }
    void await_suspend(Sequence::Handle h) { h.promise().ready = std::move(ready); }
    void await_resume() const {}
};
}  // namespace detail

/// Game-time clock the awaiters read; set by the runner while it resumes sequences.
double SequenceNow();
long long SequenceFrame();

/// Waits `seconds` of game time, counted from the frame the wait began.
inline detail::WaitAwaiter WaitSeconds(double seconds) {
    double until = SequenceNow() + seconds;
    return {[until] { return SequenceNow() + 1e-6 >= until; }};
}
/// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() {
    long long frame = SequenceFrame();
    return {[frame] { return SequenceFrame() > frame; }};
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
