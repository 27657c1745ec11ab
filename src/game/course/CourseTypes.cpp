#include "game/course/CourseTypes.h"

#include "game/course/Difficulty.h"
#include "game/course/EventQueueController.h"
#include "game/course/Level.h"
#include "game/course/LevelManager.h"
#include "game/course/LevelPresenter.h"
#include "game/course/LevelProgress.h"
#include "game/course/MultiplierJumpBonus.h"
#include "game/course/Platform.h"
#include "game/course/PlatformQueue.h"
#include "game/course/PlatformSpawner.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void AddCourseTypes(std::vector<platform::TypeInfo>& types) {
    platform::AddType<Platform>(types);
    platform::AddType<PlatformSpawner>(types);
    platform::AddType<Difficulty>(types);
    platform::AddType<MultiplierJumpBonus>(types);
    platform::AddType<PlatformQueue>(types);
    platform::AddType<EventQueueController>(types);
    platform::AddType<Level>(types);
    platform::AddType<LevelManager>(types);
    platform::AddType<LevelPresenter>(types);
    platform::AddType<LevelProgress>(types);
}

}  // namespace game
