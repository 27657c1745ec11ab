#include "game/shot/GolfStickAnimation.h"

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "game/collection/GolfStickDataHolder.h"
#include "game/collection/GolfStickItem.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void GolfStickAnimation::Describe(platform::TypeBuilder<GolfStickAnimation>& t) {
    t.Field("stick", &GolfStickAnimation::stick).Field("curve", &GolfStickAnimation::curve);
}

void GolfStickAnimation::Start() {
    _holder = FindObjectOfType<GolfStickDataHolder>();
    _holder->StickChange.Add(this, &GolfStickAnimation::UpdateStick);
    UpdateStick();
}

void GolfStickAnimation::OnDestroy() {
    if (_holder) _holder->StickChange.Remove(this, &GolfStickAnimation::UpdateStick);
}

void GolfStickAnimation::Animate() {
    platform::SceneObject& pivot = *stick;
    platform::Ref<GolfStickAnimation> self(this);
    auto rotate = [self](float value) {
        if (self) self->SetRotate(value);
    };
    platform::TweenHandle swing =
        tweens().Float(&pivot, kRestAngle, kFollowThroughAngle, kSwingSeconds, rotate);
    // An unauthored curve would hold the stick still; it swings linearly instead.
    if (!curve.empty()) swing.SetCurve(curve);
    tweens()
        .Float(&pivot, kFollowThroughAngle, kRestAngle, 0.0f, rotate)
        .SetDelay(kBackToRestSeconds);
}

void GolfStickAnimation::UpdateStick() {
    platform::SceneObject& pivot = *stick;
    // Destroys are deferred: every child that exists now goes at the end of the
    // frame, so of two changes in one frame only the last model remains.
    std::vector<platform::SceneObject*> old;
    for (const auto& child : pivot.children()) old.push_back(child.get());
    for (platform::SceneObject* child : old) scene().Destroy(child);

    const GolfStickItem& item = _holder->CurrentStick();
    platform::SceneObject* model = item.Stick().Instantiate(
        scene(), glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &pivot);
    // The templates are authored unrotated at their root; the model's shape and
    // tilt live in its children.
    model->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    model->localPosition = item.StickSettings().stickPosition;
    SetRotate(kRestAngle);
}

void GolfStickAnimation::SetRotate(float value) {
    stick->localRotation = glm::angleAxis(glm::radians(value), glm::vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace game
