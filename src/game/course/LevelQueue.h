#pragma once
#include "game/course/QueueBase.h"

namespace game {

/// The story queue: the level's own platforms, shrinking as the ball moves on
/// until only the finish platform is left.
class LevelQueue : public QueueBase {
public:
    using QueueBase::QueueBase;

    /// Subscribes every platform, the start platform included.
    void Start(PlatformList& platforms) override;
    /// Drops the platforms the ball has passed, refreshing the markers per step.
    void OnMoveNextPlatform(int indexOfPlatform, PlatformList& platforms) override;
};

}  // namespace game
