#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "platform/tween/TweenRunner.h"

namespace platform {

class SceneObject;

/// The scene's tweens: the tween service with its owners the scene's objects,
/// plus the transform tweens, each bound to the object it moves.
class Tweens : public TweenRunner {
public:
    explicit Tweens(Log& log);

    TweenHandle Run(SceneObject* owner, float duration, std::function<void()> begin,
                    std::function<void(float)> apply);
    TweenHandle Float(SceneObject* owner, float from, float to, float duration,
                      std::function<void(float)> onValue);
    /// Cancels every tween bound to the object.
    void Kill(const SceneObject* owner);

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

private:
    TweenHandle RotateAbout(SceneObject& object, const glm::vec3& axis, float degrees,
                            float duration);
};

}  // namespace platform
