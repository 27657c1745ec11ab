#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace platform {

class Log;
class Tracked;
struct TweenState;

enum class LoopType { Restart, PingPong };

/// A handle to a tween. A default handle is inert; setters on a handle of a
/// finished tween do nothing. Setters return the handle so they chain.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    TweenHandle& SetEase(Ease ease);
    /// Eases by an authored curve instead (progress = curve(elapsed fraction)).
    TweenHandle& SetCurve(const AnimationCurve& curve);
    TweenHandle& SetDelay(float seconds);
    /// `count` cycles in all (-1: for ever).
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    void Kill();
    bool IsActive() const;

private:
    std::weak_ptr<TweenState> _state;
};

/// Values driven from a start to a target over a duration with an ease. The
/// start of a tween is read when it begins (after its delay). A tween may belong
/// to an owner: it ends when its owner is gone, and an owner's tweens can be
/// cancelled together. Finished tweens call their handle's OnComplete.
class TweenRunner {
public:
    /// An owner's name for the log.
    using OwnerName = std::function<std::string(const Tracked&)>;

    TweenRunner(Log& log, OwnerName nameOf);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// The core: `begin` runs once when the tween starts (after the delay), `apply`
    /// every update with the eased progress (0 at start, 1 at the target; shake and
    /// punch return to 0). `owner` may be null (free-standing).
    TweenHandle Run(const Tracked* owner, float duration, std::function<void()> begin,
                    std::function<void(float)> apply);

    /// A plain number from `from` to `to`; `onValue` gets every value.
    TweenHandle Float(const Tracked* owner, float from, float to, float duration,
                      std::function<void(float)> onValue);

    /// Advances every tween by `dt` seconds (once per frame).
    void Advance(float dt);
    /// Cancels every tween bound to the owner.
    void Kill(const Tracked* owner);
    void KillAll();
    size_t ActiveCount() const;

private:
    TweenHandle Add(std::shared_ptr<TweenState> state);
    void Step(TweenState& tween, double dt);
    /// Runs one callback of a tween; false when the tween must not go on (it
    /// threw, was killed, or its owner is gone).
    template <class F>
    bool Call(TweenState& tween, const char* hook, F&& body);
    /// Drops ended tweens, unless an Advance is walking the list.
    void Sweep();

    Log& _log;
    OwnerName _nameOf;
    std::vector<std::shared_ptr<TweenState>> _tweens;
    bool _advancing = false;
};

}  // namespace platform
