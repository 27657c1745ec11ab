#include "game/course/CourseTypes.h"

#include "game/course/Difficulty.h"
#include "game/course/EventQueueController.h"
#include "game/course/Level.h"
#include "game/course/LevelManager.h"
#include "game/course/LevelPresenter.h"
#include "game/course/LevelProgress.h"
#include "game/course/MultiplayerJumpBonus.h"
#include "game/course/Platform.h"
#include "game/course/PlatformQueue.h"
#include "game/course/PlatformSpawner.h"
#include "platform/scene/TypeInfo.h"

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
    types.push_back(platform::DescribeType<LevelPresenter>());
    types.push_back(platform::DescribeType<LevelProgress>());
}

}  // namespace game
