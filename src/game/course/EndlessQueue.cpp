#include "game/course/EndlessQueue.h"

#include "game/course/Platform.h"
#include "game/course/PlatformSpawner.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace game {

EndlessQueue::EndlessQueue(platform::Ref<PlatformSpawner> spawner, DestroyCallback destroy,
                           PlatformCallback subEvent, PlatformCallback unSubEvent,
                           platform::Ref<game::MultiplierJumpBonus> multiplierJumpBonus)
    : QueueBase(std::move(destroy), std::move(subEvent), std::move(unSubEvent),
                multiplierJumpBonus),
      _spawner(spawner) {}

Platform* EndlessQueue::SpawnAhead(const Platform& from) {
    glm::vec3 q = from.object().position();
    // Only x and z come from the earlier platform; the height handed to the spawner is always 50.
    return _spawner->SpawnPlatform({q.x, 50.0f, q.z});
}

void EndlessQueue::Start(PlatformList& platforms) {
    // The list must hold just the start platform here: round i reads entry i and subscribes entry
    // i + 1, the one just added.
    for (size_t i = 0; i < 3; ++i) {
        platforms.push_back(SpawnAhead(*platforms.at(i)));
        subEvent(&*platforms[i + 1]);
    }
    RefreshMarkers(platforms);
}

void EndlessQueue::OnMoveNextPlatform(int indexOfPlatform, PlatformList& platforms) {
    for (int step = 0; step < indexOfPlatform; ++step) {
        Platform* spawned = SpawnAhead(*platforms.at(platforms.size() - 1));
        subEvent(spawned);
        platforms.push_back(spawned);
        DeleteFirst(platforms);
        RefreshMarkers(platforms);
    }
}

}  // namespace game
