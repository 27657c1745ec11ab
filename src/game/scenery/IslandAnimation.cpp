/*
 * Starts two endless back-and-forth tweens, a turn and a bob, and leaves the rest to them. Their
 * durations are drawn separately, so neighbouring islands do not move in step.
 */
#include "game/scenery/IslandAnimation.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void IslandAnimation::Describe(platform::TypeBuilder<IslandAnimation>& /*t*/) {}

void IslandAnimation::Start() {
    try {
        platform::SceneObject& island = object();
        tweens()
            .RotateY(island, 360.0f, random().Range(30.0f, 90.0f))
            .SetLoops(-1, platform::LoopType::PingPong);
        // The whole-number range leaves out its upper end, so the drop is 2, 3 or 4 units.
        const float down = static_cast<float>(random().Range(2, 5));
        tweens()
            .LocalMoveY(island, island.position().y - down, random().Range(3.0f, 10.0f))
            .SetLoops(-1, platform::LoopType::PingPong);
    } catch (const std::exception&) {
        // An island that cannot move only stands still.
        log().Info("Island Destroy");
    }
}

}  // namespace game
