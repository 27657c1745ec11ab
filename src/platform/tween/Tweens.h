#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace platform {

class Log;
class SceneObject;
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

/// The scene's tweens: values driven from a start to a target over a duration
/// with an ease. The start of a tween is read when it begins (after its delay).
/// Tweens bound to an object end with it and can be cancelled together.
class Tweens {
public:
    explicit Tweens(Log& log);
    ~Tweens();

    /// The core: `begin` runs once when the tween starts (after the delay), `apply`
    /// every update with the eased progress (0 at start, 1 at the target; shake and
    /// punch return to 0). `owner` may be null (free-standing).
    TweenHandle Run(SceneObject* owner, float duration, std::function<void()> begin,
                    std::function<void(float)> apply);

    /// A plain number from `from` to `to`; `onValue` gets every value.
    TweenHandle Float(SceneObject* owner, float from, float to, float duration,
                      std::function<void(float)> onValue);

    // Transform tweens; each is bound to the object it moves.
    TweenHandle MoveY(SceneObject& object, float worldY, float duration);
    TweenHandle LocalMoveY(SceneObject& object, float y, float duration);
    TweenHandle LocalMoveZ(SceneObject& object, float z, float duration);
    TweenHandle LocalMove(SceneObject& object, const glm::vec3& position, float duration);
    TweenHandle Scale(SceneObject& object, const glm::vec3& scale, float duration);
    TweenHandle Scale(SceneObject& object, float uniform, float duration);
    TweenHandle ScaleY(SceneObject& object, float y, float duration);
    /// Local rotation about z only, in degrees.
    TweenHandle RotateZ(SceneObject& object, float degrees, float duration);
    /// The angle about the parent's x (or y) axis driven to `degrees`; the rest
    /// of the object's turn is kept, so a target of 3000 spins it round and round.
    TweenHandle RotateX(SceneObject& object, float degrees, float duration);
    TweenHandle RotateY(SceneObject& object, float degrees, float duration);
    /// A further turn of `degrees` about the object's own `axis`, on top of the
    /// rotation it has when the tween begins.
    TweenHandle RotateBy(SceneObject& object, const glm::vec3& axis, float degrees, float duration);

    /// Advances every tween by `dt` seconds (once per frame).
    void Advance(float dt);
    /// Cancels every tween bound to the object.
    void Kill(const SceneObject* owner);
    void KillAll();
    size_t ActiveCount() const;

private:
    TweenHandle RotateAbout(SceneObject& object, const glm::vec3& axis, float degrees,
                            float duration);
    TweenHandle Add(std::shared_ptr<TweenState> state);
    void Step(TweenState& tween, double dt);
    /// Runs one callback of a tween; false when the tween must not go on (it
    /// threw, was killed, or its object is gone).
    template <class F>
    bool Call(TweenState& tween, const char* hook, F&& body);
    /// Drops ended tweens, unless an Advance is walking the list.
    void Sweep();

    Log& _log;
    std::vector<std::shared_ptr<TweenState>> _tweens;
    bool _advancing = false;
};

}  // namespace platform
