/*
 * Turns frame time into shaped progress for a list of tweens and passes it to their callbacks. The
 * runner's list owns the states, while handles refer to them weakly and do nothing once a tween
 * has ended. Ending a tween only sets its done flag; Sweep() erases flagged states later, and
 * never during the walk in Advance(), so callbacks may add or kill tweens freely. Every hook goes
 * through Call(), which also notices when the callback ended the tween or destroyed its owner.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace platform {

/// One running tween: its timing, its shaping and its callbacks.
struct TweenState {
    Ref<Tracked> owner;
    const Tracked* ownerId = nullptr;  // identity for Kill(owner); never dereferenced
    double duration = 0.0;
    double delay = 0.0;
    Ease ease = Ease::Linear;
    std::optional<AnimationCurve> curve;
    int loops = 1;  // total cycles; negative: for ever
    LoopType loopType = LoopType::Restart;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    double elapsed = 0.0;  // since the tween was made, delay included
    bool started = false;
    bool done = false;

    // A tween made without an owner has a null ownerId, so it never counts as orphaned.
    bool OwnerGone() const { return ownerId != nullptr && !owner; }

    /// The shaped progress for a fraction of one cycle.
    float Shape(double fraction) const {
        auto f = static_cast<float>(fraction);
        return curve ? curve->Evaluate(f) : Evaluate(ease, f);
    }

    /// The progress after `active` seconds past the delay; `finished` when the
    /// last cycle is over.
    float ProgressAt(double active, bool& finished) const {
        finished = false;
        // Avoids dividing by zero: such a tween finishes in its first active step at the end
        // value, whatever its loop count, even an endless one.
        if (duration <= 0.0) {
            finished = true;
            return Shape(1.0);
        }
        double cycles = active / duration;
        // The slack counts a cycle as over when rounding leaves it a hair short; the fraction then
        // comes out slightly negative, hence the clamp. With duration 2 and active 5, cycle is 2
        // and fraction 0.5.
        double cycle = std::floor((active + kTimeSlack) / duration);
        double fraction = std::clamp(cycles - cycle, 0.0, 1.0);
        if (loops >= 0 && cycle >= loops) {
            finished = true;
            // Pins the result to the exact end of the last cycle, however far the frame overshot
            // it. Two ping-pong loops end on cycle 1, which runs backward, so the final progress
            // is Shape(0); three end on Shape(1).
            cycle = loops - 1;
            fraction = 1.0;
        }
        bool backward = loopType == LoopType::PingPong && std::fmod(cycle, 2.0) == 1.0;
        return Shape(backward ? 1.0 - fraction : fraction);
    }

    /// Who the tween belongs to, for messages.
    std::string Who(const TweenRunner::OwnerName& nameOf) const {
        if (Tracked* o = owner.get()) return nameOf ? nameOf(*o) : "an object";
        return ownerId ? "a destroyed object" : "free tween";
    }
};

// ---- handle ---------------------------------------------------------------

namespace {

/// The state behind a handle while its tween still runs, else null.
std::shared_ptr<TweenState> Live(const std::weak_ptr<TweenState>& weak) {
    auto state = weak.lock();
    return (state && !state->done) ? state : nullptr;
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto s = Live(_state)) {
        s->ease = ease;
        // Shape() prefers a curve whenever one is set, so the ease would have no effect without
        // this reset.
        s->curve.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetCurve(const AnimationCurve& curve) {
    if (auto s = Live(_state)) s->curve = curve;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Elapsed time includes the delay, so changing it on a running tween shifts its progress.
    if (auto s = Live(_state)) s->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto s = Live(_state)) {
        // Any negative count means endless, and 0 is raised to 1.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto s = Live(_state)) s->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto s = Live(_state)) s->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill() {
    // Only marks the tween, which is erased at a later sweep. OnComplete does not run for a killed
    // tween.
    if (auto s = Live(_state)) s->done = true;
}

bool TweenHandle::IsActive() const {
    return Live(_state) != nullptr;
}

// ---- creation -------------------------------------------------------------

TweenRunner::TweenRunner(Log& log, OwnerName nameOf) : _log(log), _nameOf(std::move(nameOf)) {}

TweenRunner::~TweenRunner() {
    KillAll();
}

TweenHandle TweenRunner::Add(std::shared_ptr<TweenState> state) {
    // Taken before the move below, which leaves `state` empty.
    TweenHandle handle{std::weak_ptr<TweenState>(state)};
    _tweens.push_back(std::move(state));
    return handle;
}

TweenHandle TweenRunner::Run(const Tracked* owner, float duration, std::function<void()> begin,
                             std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->owner = Ref<Tracked>(const_cast<Tracked*>(owner));
    // Kept beside the Ref so that OwnerGone() can tell a destroyed owner from none at all.
    state->ownerId = owner;
    state->duration = std::max(0.0f, duration);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    return Add(std::move(state));
}

TweenHandle TweenRunner::Float(const Tracked* owner, float from, float to, float duration,
                               std::function<void(float)> onValue) {
    // Progress is not clamped, so an overshooting ease carries the value past `to`. From 10 to 20,
    // progress 0.25 gives 12.5 and 1.1 gives 21.
    return Run(owner, duration, nullptr, [from, to, onValue = std::move(onValue)](float p) {
        if (onValue) onValue(from + (to - from) * p);
    });
}

// ---- running --------------------------------------------------------------

template <class F>
bool TweenRunner::Call(TweenState& tween, const char* hook, F&& body) {
    auto failed = [&](const char* what) {
        _log.Error("tween of " + tween.Who(_nameOf) + " (" + hook + "): " + what);
        tween.done = true;
    };
    Guarded(std::forward<F>(body), failed, "unknown exception");
    // The hook itself may have destroyed the owner, so no later hook of this tween may run. The
    // false result also covers a hook that killed its own tween.
    if (tween.OwnerGone()) tween.done = true;
    return !tween.done;
}

void TweenRunner::Step(TweenState& tween, double dt) {
    if (tween.OwnerGone()) {
        tween.done = true;
        return;
    }
    tween.elapsed += dt;
    double active = tween.elapsed - tween.delay;
    // The slack lets a tween start on the frame where rounding leaves it just short of its delay;
    // the tiny negative remainder is raised to 0 below.
    if (active + kTimeSlack < 0.0) return;
    if (!tween.started) {
        // Set before the call so that begin runs at most once.
        tween.started = true;
        if (tween.begin && !Call(tween, "begin", tween.begin)) return;
    }
    bool finished = false;
    // Time past the delay is not lost: with delay 1 and elapsed 1.25, the first update is already
    // 0.25 seconds in.
    float progress = tween.ProgressAt(std::max(0.0, active), finished);
    if (tween.apply && !Call(tween, "update", [&] { tween.apply(progress); })) return;
    if (tween.onUpdate && !Call(tween, "OnUpdate", tween.onUpdate)) return;
    if (!finished) return;
    // Ended before its completion runs, so the callback sees an inactive handle
    // and can never run twice.
    tween.done = true;
    if (tween.onComplete) Call(tween, "OnComplete", tween.onComplete);
}

void TweenRunner::Advance(float dt) {
    _advancing = true;
    // Tweens made by callbacks during this walk join at the end of the list and
    // wait for the next frame. Raw pointers stay valid while the list grows.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState* tween = _tweens[i].get();
        // A tween killed by an earlier callback in this walk is still in the list and must be
        // skipped.
        if (!tween->done) Step(*tween, dt);
    }
    // Cleared first, since Sweep() returns at once while the flag is set.
    _advancing = false;
    Sweep();
}

void TweenRunner::Kill(const Tracked* owner) {
    // Free tweens have a null ownerId, so a null owner would otherwise match and end all of them.
    if (!owner) return;
    for (auto& t : _tweens)
        if (t->ownerId == owner) t->done = true;
    Sweep();
}

void TweenRunner::KillAll() {
    for (auto& t : _tweens) t->done = true;
    Sweep();
}

void TweenRunner::Sweep() {
    // Erasing mid-walk would shift the indexes Advance() relies on and could destroy the state
    // whose callback is running.
    if (_advancing) return;
    std::erase_if(_tweens, [](const std::shared_ptr<TweenState>& t) { return t->done; });
}

size_t TweenRunner::ActiveCount() const {
    // Flagged tweens can linger until the next sweep, so the list's size would count too many.
    return static_cast<size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->done; }));
}

}  // namespace platform
