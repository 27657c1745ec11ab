/*
 * Runs a story course on a list that only shrinks: Start subscribes every platform, the first
 * included, and each step drops one from the front.
 */
#include "game/course/LevelQueue.h"

#include "game/course/Platform.h"

namespace game {

void LevelQueue::Start(PlatformList& platforms) {
    for (auto& p : platforms) subEvent(&*p);
    RefreshMarkers(platforms);
}

void LevelQueue::OnMoveNextPlatform(int indexOfPlatform, PlatformList& platforms) {
    for (int step = 0; step < indexOfPlatform; ++step) {
        DeleteFirst(platforms);
        RefreshMarkers(platforms);
    }
}

}  // namespace game
