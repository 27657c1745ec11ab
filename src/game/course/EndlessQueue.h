#pragma once
#include "game/course/QueueBase.h"
#include "platform/core/Ref.h"

namespace game {

class PlatformSpawner;

/// The endless queue: always four platforms, the one the ball stands on and
/// three ahead; every position passed spawns one more at the far end.
class EndlessQueue : public QueueBase {
public:
    EndlessQueue(platform::Ref<PlatformSpawner> spawner, DestroyCallback destroy,
                 PlatformCallback subEvent, PlatformCallback unSubEvent,
                 platform::Ref<game::MultiplierJumpBonus> multiplierJumpBonus);

    /// Spawns three platforms, each ahead of the one before, and subscribes them
    /// (the start platform stays unsubscribed).
    void Start(PlatformList& platforms) override;
    /// Per position passed: spawn ahead of the last, subscribe, append, drop the
    /// first, refresh the markers.
    void OnMoveNextPlatform(int indexOfPlatform, PlatformList& platforms) override;

private:
    Platform* SpawnAhead(const Platform& from);

    platform::Ref<PlatformSpawner> _spawner;
};

}  // namespace game
