/*
 * Builds the course's part of the type registry: AddCourseTypes makes one TypeInfo per component
 * class with platform::DescribeType and appends it to the caller's list. Entries already in the
 * list stay where they are, and a second call would append the same eight again.
 */
#include "course/CourseTypes.h"

#include "course/Difficulty.h"
#include "course/EventQueueController.h"
#include "course/Level.h"
#include "course/LevelManager.h"
#include "course/MultiplayerJumpBonus.h"
#include "course/Platform.h"
#include "course/PlatformQueue.h"
#include "course/PlatformSpawner.h"

namespace game {

void AddCourseTypes(std::vector<platform::TypeInfo>& types) {
    types.push_back(platform::DescribeType<Platform>());
    types.push_back(platform::DescribeType<PlatformSpawner>());
    types.push_back(platform::DescribeType<Difficulty>());
    types.push_back(platform::DescribeType<MultiplayerJumpBonus>());
    types.push_back(platform::DescribeType<PlatformQueue>());
    types.push_back(platform::DescribeType<EventQueueController>());
    types.push_back(platform::DescribeType<Level>());
    types.push_back(platform::DescribeType<LevelManager>());
}

}  // namespace game
