#include "game/shop/Spin.h"

#include <glm/gtc/quaternion.hpp>

#include "game/common/ReducedMotion.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void Spin::Describe(platform::TypeBuilder<Spin>& t) {
    t.Field("degreesPerSecond", &Spin::degreesPerSecond);
}

void Spin::Update() {
    const float rate = MotionReduced(store()) ? degreesPerSecond * kCalmShare : degreesPerSecond;
    const float angle = glm::radians(rate * time().deltaTime);
    object().localRotation =
        glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f)) * object().localRotation;
}

}  // namespace game
