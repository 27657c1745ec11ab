#include "game/scenery/EnvironmentSpawn.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "game/common/CameraEdge.h"
#include "game/scenery/HeightRange.h"
#include "game/scenery/IslandControl.h"
#include "game/scenery/JumpForwardBall.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void EnvironmentSpawn::Describe(platform::TypeBuilder<EnvironmentSpawn>& t) {
    t.Field("templateToSpawn", &EnvironmentSpawn::templateToSpawn)
        .Field("objectCount", &EnvironmentSpawn::objectCount, kObjectCountRange)
        .Custom("rangeYPosition",
                [](EnvironmentSpawn& e, const platform::FieldSource& s) {
                    e.rangeYPosition = ReadHeightRange(s);
                })
        .Field("rangeZPosition", &EnvironmentSpawn::rangeZPosition);
}

// Shifts rather than clamps, so islands do not line up at exactly 3: 2 becomes 5, -1 becomes -4,
// and 0 goes right to 3. An x of 3 or more either way is left alone.
float EnvironmentSpawn::ClearOfCourse(float x) {
    if (std::abs(x) >= kClearOfCourse) return x;
    return x >= 0.0f ? x + kClearOfCourse : x - kClearOfCourse;
}

void EnvironmentSpawn::Start() {
    for (int i = 0; i < objectCount; ++i) SpawnIsland();
}

void EnvironmentSpawn::SpawnIsland() {
    platform::Random& r = random();
    const float z = r.Range(rangeZPosition.x, rangeZPosition.y);
    const float lowest =
        std::isinf(rangeYPosition.x) ? CameraEdge::YPositionByZ(z) : rangeYPosition.x;
    const float y = r.Range(lowest, rangeYPosition.y);
    const float edge = CameraEdge::XPositionByZ(z);
    float x = r.Range(-edge, edge);
    // One draw a statement (a call's arguments are evaluated in each compiler's own order).
    const float roll = r.Range(0.0f, 15.0f);
    const auto turn = static_cast<float>(r.Range(0, 360));
    const float tilt = r.Range(0.0f, 15.0f);
    const glm::vec3 angles(tilt, turn, roll);
    const float sx = r.Range(1.0f, 4.0f);
    const float sz = r.Range(1.0f, 4.0f);
    const float sy = r.Range(std::min(sx, sz), std::max(sx, sz));
    x = ClearOfCourse(x);
    platform::SceneObject* clone =
        templateToSpawn.Instantiate(scene(), {x, y, z}, glm::quat(glm::radians(angles)), &object());
    auto* island = clone->GetComponent<IslandControl>();
    auto* jumper = clone->GetComponent<JumpForwardBall>();
    if (!island || !jumper)
        throw std::runtime_error("the island template " + templateToSpawn.name() +
                                 " needs an IslandControl and a JumpForwardBall");
    island->SetScale({sx, sy, sz});
    jumper->SetPositionAndDistance(rangeZPosition.y, rangeYPosition);
}

}  // namespace game
