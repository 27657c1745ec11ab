#include "game/camera/LookAtNextPlatform.h"

#include <cmath>

#include "game/course/EventQueueController.h"
#include "game/course/IModeVariations.h"
#include "game/course/Platform.h"
#include "game/course/PlatformQueue.h"
#include "game/shot/Ball.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"
#include "platform/sequence/Sequence.h"

namespace game {

void LookAtNextPlatform::Describe(platform::TypeBuilder<LookAtNextPlatform>& t) {
    t.Field("ball", &LookAtNextPlatform::ball)
        .Field("_platformQueue", &LookAtNextPlatform::_platformQueue)
        .Field("eventQ", &LookAtNextPlatform::eventQ);
}

void LookAtNextPlatform::Start() {
    eventQ->PlatformLandEvent.Add(this, &LookAtNextPlatform::UpdateLookAt);
    UpdateLookAt(nullptr);
}

void LookAtNextPlatform::OnDestroy() {
    if (EventQueueController* hub = eventQ.get())
        hub->PlatformLandEvent.Remove(this, &LookAtNextPlatform::UpdateLookAt);
}

void LookAtNextPlatform::StartLook() {
    UpdateLookAt(nullptr);
}

void LookAtNextPlatform::UpdateLookAt(Platform* /*landed*/) {
    const PlatformList* platforms = _platformQueue->Platforms();
    if (!platforms || platforms->size() < 2) return;
    const glm::vec3 d = (*platforms)[1]->object().position() - ball->object().position();
    // A platform straight above or below, or right on the ball, gives no heading:
    // keep the facing the ball has.
    const float length = glm::length(d);
    // The length is tested first, so the division never sees zero. The 0.9999 limit leaves out
    // directions within about 0.8 degrees of vertical, where the up vector fixes no sideways axis.
    if (length < 1e-4f || std::abs(d.y / length) > 0.9999f) return;
    rotation = glm::quatLookAtLH(d / length, glm::vec3(0.0f, 1.0f, 0.0f));
    // Without the stop, two turns with different targets would write the ball's rotation in the
    // same frames.
    _rotateRoutine.Stop();
    _rotateRoutine = StartSequence(Rotate(rotation));
}

platform::Sequence LookAtNextPlatform::Rotate(glm::quat target) {
    for (;;) {
        platform::SceneObject& turned = ball->object();
        // The sign is settled before the comparison: SameRotation rejects -q, so the ball could
        // otherwise face the target and never finish.
        target = ShortestWay(turned.rotation(), target);
        if (SameRotation(turned.rotation(), target)) co_return;
        const float t = TurnFactor(time().deltaTime);
        // At 60 frames a second t is about 0.17; from 0.1 seconds up it is 1 and the turn ends in
        // one step. The blend shortens the quaternion, hence the normalize.
        turned.SetRotation(glm::normalize(glm::lerp(turned.rotation(), target, t)));
        co_await platform::NextFrame();
    }
}

}  // namespace game
