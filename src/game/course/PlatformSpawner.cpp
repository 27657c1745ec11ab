#include "game/course/PlatformSpawner.h"

#include <stdexcept>

#include "game/course/Difficulty.h"
#include "game/course/Platform.h"
#include "game/scenery/PlatformAnimation.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void PlatformSpawner::Describe(platform::TypeBuilder<PlatformSpawner>& t) {
    t.Field("_platform", &PlatformSpawner::_platform)
        .Field("xOffsetSpawn", &PlatformSpawner::xOffsetSpawn)
        .Field("zOffsetSpawn", &PlatformSpawner::zOffsetSpawn);
}

void PlatformSpawner::Start() {
    _difficulty = FindObjectOfType<Difficulty>();
}

platform::Random& PlatformSpawner::CourseRandom() const {
    return _courseRandom ? *_courseRandom : random();
}

Platform* PlatformSpawner::SpawnPlatform(const glm::vec3& position) {
    platform::Random& draws = CourseRandom();
    float x = position.x + draws.Range(-xOffsetSpawn, xOffsetSpawn);
    float z = position.z + zOffsetSpawn + draws.Range(-1.5f, 1.5f);
    platform::SceneObject* clone = _platform.Instantiate(scene(), {x, 50.0f, z});
    auto* spawned = clone->GetComponent<Platform>();
    if (!spawned)
        throw std::runtime_error("the platform template " + _platform.name() + " has no Platform");
    // The bob is drawn now, with the place, so a course of the day's platforms
    // bob alike for everyone; the run's own course leaves it to the animation.
    if (_courseRandom)
        if (auto* animation = clone->GetComponent<PlatformAnimation>())
            animation->SetBob(animation->DrawBob(*_courseRandom));
    return _difficulty->Modify(spawned);
}

}  // namespace game
