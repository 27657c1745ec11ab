#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {

/// One running tween: its timing, its shaping and its callbacks.
struct TweenState {
    Ref<SceneObject> owner;
    const SceneObject* ownerId = nullptr;  // identity for Kill(owner); never dereferenced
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
        if (duration <= 0.0) {
            finished = true;
            return Shape(1.0);
        }
        double cycles = active / duration;
        double cycle = std::floor((active + kTimeSlack) / duration);
        double fraction = std::clamp(cycles - cycle, 0.0, 1.0);
        if (loops >= 0 && cycle >= loops) {
            finished = true;
            cycle = loops - 1;
            fraction = 1.0;
        }
        bool backward = loopType == LoopType::PingPong && std::fmod(cycle, 2.0) == 1.0;
        return Shape(backward ? 1.0 - fraction : fraction);
    }

    /// Who the tween belongs to, for messages.
    std::string Who() const {
        if (SceneObject* o = owner.get()) return o->Path();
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
        s->curve.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetCurve(const AnimationCurve& curve) {
    if (auto s = Live(_state)) s->curve = curve;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto s = Live(_state)) s->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto s = Live(_state)) {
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
    if (auto s = Live(_state)) s->done = true;
}

bool TweenHandle::IsActive() const {
    return Live(_state) != nullptr;
}

// ---- creation -------------------------------------------------------------

Tweens::Tweens(Log& log) : _log(log) {}

Tweens::~Tweens() {
    KillAll();
}

TweenHandle Tweens::Add(std::shared_ptr<TweenState> state) {
    TweenHandle handle{std::weak_ptr<TweenState>(state)};
    _tweens.push_back(std::move(state));
    return handle;
}

TweenHandle Tweens::Run(SceneObject* owner, float duration, std::function<void()> begin,
                        std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->owner = Ref<SceneObject>(owner);
    state->ownerId = owner;
    state->duration = std::max(0.0f, duration);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    return Add(std::move(state));
}

TweenHandle Tweens::Float(SceneObject* owner, float from, float to, float duration,
                          std::function<void(float)> onValue) {
    return Run(owner, duration, nullptr, [from, to, onValue = std::move(onValue)](float p) {
        if (onValue) onValue(from + (to - from) * p);
    });
}

namespace {

/// A property of `object` read when the tween begins and driven to `target`.
/// `read` and `write` only ever see the live object: the runner ends a tween
/// whose object is gone before calling it.
template <class V, class Read, class Write>
TweenHandle Drive(Tweens& tweens, SceneObject& object, V target, float duration, Read read,
                  Write write) {
    Ref<SceneObject> ref(&object);
    auto from = std::make_shared<V>();
    return tweens.Run(
        &object, duration, [ref, from, read] { *from = read(*ref); },
        [ref, from, target, write](float p) { write(*ref, *from + (target - *from) * p); });
}

}  // namespace

TweenHandle Tweens::MoveY(SceneObject& object, float worldY, float duration) {
    return Drive(
        *this, object, worldY, duration, [](SceneObject& o) { return o.position().y; },
        [](SceneObject& o, float y) {
            glm::vec3 p = o.position();
            p.y = y;
            o.SetPosition(p);
        });
}

TweenHandle Tweens::LocalMoveY(SceneObject& object, float y, float duration) {
    return Drive(
        *this, object, y, duration, [](SceneObject& o) { return o.localPosition.y; },
        [](SceneObject& o, float v) { o.localPosition.y = v; });
}

TweenHandle Tweens::LocalMoveZ(SceneObject& object, float z, float duration) {
    return Drive(
        *this, object, z, duration, [](SceneObject& o) { return o.localPosition.z; },
        [](SceneObject& o, float v) { o.localPosition.z = v; });
}

TweenHandle Tweens::LocalMove(SceneObject& object, const glm::vec3& position, float duration) {
    return Drive(
        *this, object, position, duration, [](SceneObject& o) { return o.localPosition; },
        [](SceneObject& o, const glm::vec3& v) { o.localPosition = v; });
}

TweenHandle Tweens::Scale(SceneObject& object, const glm::vec3& scale, float duration) {
    return Drive(
        *this, object, scale, duration, [](SceneObject& o) { return o.localScale; },
        [](SceneObject& o, const glm::vec3& v) { o.localScale = v; });
}

TweenHandle Tweens::Scale(SceneObject& object, float uniform, float duration) {
    return Scale(object, glm::vec3(uniform), duration);
}

TweenHandle Tweens::ScaleY(SceneObject& object, float y, float duration) {
    return Drive(
        *this, object, y, duration, [](SceneObject& o) { return o.localScale.y; },
        [](SceneObject& o, float v) { o.localScale.y = v; });
}

TweenHandle Tweens::RotateZ(SceneObject& object, float degrees, float duration) {
    // The angle is driven as a number, so a target of 720 spins twice. Whatever
    // turn the object has about x and y is kept: only its z angle changes.
    struct Spin {
        float from = 0.0f;
        glm::quat rest{1.0f, 0.0f, 0.0f, 0.0f};
    };
    const glm::vec3 zAxis(0.0f, 0.0f, 1.0f);
    Ref<SceneObject> ref(&object);
    auto spin = std::make_shared<Spin>();
    return Run(
        &object, duration,
        [ref, spin, zAxis] {
            float z = glm::roll(ref->localRotation);
            spin->from = glm::degrees(z);
            spin->rest = glm::angleAxis(-z, zAxis) * ref->localRotation;
        },
        [ref, spin, degrees, zAxis](float p) {
            float angle = spin->from + (degrees - spin->from) * p;
            ref->localRotation = glm::angleAxis(glm::radians(angle), zAxis) * spin->rest;
        });
}

namespace {

/// The angle (radians) of `q`'s twist about the unit `axis`: the part of the
/// turn that goes round that axis.
float TwistAngle(const glm::quat& q, const glm::vec3& axis) {
    const float along = glm::dot(glm::vec3(q.x, q.y, q.z), axis);
    return 2.0f * std::atan2(along, q.w);
}

}  // namespace

TweenHandle Tweens::RotateX(SceneObject& object, float degrees, float duration) {
    return RotateAbout(object, {1.0f, 0.0f, 0.0f}, degrees, duration);
}

TweenHandle Tweens::RotateY(SceneObject& object, float degrees, float duration) {
    return RotateAbout(object, {0.0f, 1.0f, 0.0f}, degrees, duration);
}

TweenHandle Tweens::RotateAbout(SceneObject& object, const glm::vec3& axis, float degrees,
                                float duration) {
    // As RotateZ: the angle is a number, and the start is the object's own twist
    // about the axis, so the first step never jumps.
    struct Spin {
        float from = 0.0f;
        glm::quat rest{1.0f, 0.0f, 0.0f, 0.0f};
    };
    Ref<SceneObject> ref(&object);
    auto spin = std::make_shared<Spin>();
    return Run(
        &object, duration,
        [ref, spin, axis] {
            const float twist = TwistAngle(ref->localRotation, axis);
            spin->from = glm::degrees(twist);
            spin->rest = glm::angleAxis(-twist, axis) * ref->localRotation;
        },
        [ref, spin, degrees, axis](float p) {
            const float angle = spin->from + (degrees - spin->from) * p;
            ref->localRotation = glm::angleAxis(glm::radians(angle), axis) * spin->rest;
        });
}

TweenHandle Tweens::RotateBy(SceneObject& object, const glm::vec3& axis, float degrees,
                             float duration) {
    const float length = glm::length(axis);
    const glm::vec3 unit = length > 1e-6f ? axis / length : glm::vec3(0.0f, 1.0f, 0.0f);
    Ref<SceneObject> ref(&object);
    auto rest = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    return Run(
        &object, duration, [ref, rest] { *rest = ref->localRotation; },
        [ref, rest, unit, degrees](float p) {
            ref->localRotation = *rest * glm::angleAxis(glm::radians(degrees * p), unit);
        });
}

// ---- running --------------------------------------------------------------

template <class F>
bool Tweens::Call(TweenState& tween, const char* hook, F&& body) {
    auto failed = [&](const char* what) {
        _log.Error("tween of " + tween.Who() + " (" + hook + "): " + what);
        tween.done = true;
    };
    Guarded(std::forward<F>(body), failed, "unknown exception");
    if (tween.OwnerGone()) tween.done = true;
    return !tween.done;
}

void Tweens::Step(TweenState& tween, double dt) {
    if (tween.OwnerGone()) {
        tween.done = true;
        return;
    }
    tween.elapsed += dt;
    double active = tween.elapsed - tween.delay;
    if (active + kTimeSlack < 0.0) return;
    if (!tween.started) {
        tween.started = true;
        if (tween.begin && !Call(tween, "begin", tween.begin)) return;
    }
    bool finished = false;
    float progress = tween.ProgressAt(std::max(0.0, active), finished);
    if (tween.apply && !Call(tween, "update", [&] { tween.apply(progress); })) return;
    if (tween.onUpdate && !Call(tween, "OnUpdate", tween.onUpdate)) return;
    if (!finished) return;
    // Ended before its completion runs, so the callback sees an inactive handle
    // and can never run twice.
    tween.done = true;
    if (tween.onComplete) Call(tween, "OnComplete", tween.onComplete);
}

void Tweens::Advance(float dt) {
    _advancing = true;
    // Tweens made by callbacks during this walk join at the end of the list and
    // wait for the next frame. Raw pointers stay valid while the list grows.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState* tween = _tweens[i].get();
        if (!tween->done) Step(*tween, dt);
    }
    _advancing = false;
    Sweep();
}

void Tweens::Kill(const SceneObject* owner) {
    if (!owner) return;
    for (auto& t : _tweens)
        if (t->ownerId == owner) t->done = true;
    Sweep();
}

void Tweens::KillAll() {
    for (auto& t : _tweens) t->done = true;
    Sweep();
}

void Tweens::Sweep() {
    if (_advancing) return;
    std::erase_if(_tweens, [](const std::shared_ptr<TweenState>& t) { return t->done; });
}

size_t Tweens::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->done; }));
}

}  // namespace platform
