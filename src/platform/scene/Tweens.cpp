#include "platform/scene/Tweens.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Tweens::Tweens(Log& log)
    : TweenRunner(log, [](const Tracked& owner) {
          // Every owner of a scene's tween is one of its objects.
          return static_cast<const SceneObject&>(owner).Path();
      }) {}

TweenHandle Tweens::Run(SceneObject* owner, float duration, std::function<void()> begin,
                        std::function<void(float)> apply) {
    return TweenRunner::Run(owner, duration, std::move(begin), std::move(apply));
}

TweenHandle Tweens::Float(SceneObject* owner, float from, float to, float duration,
                          std::function<void(float)> onValue) {
    return TweenRunner::Float(owner, from, to, duration, std::move(onValue));
}

void Tweens::Kill(const SceneObject* owner) {
    TweenRunner::Kill(owner);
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

}  // namespace platform
