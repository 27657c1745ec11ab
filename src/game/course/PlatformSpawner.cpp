/*
 * Clones the platform template at a random spot ahead of a given position and returns what the
 * difficulty makes of it. Start has to find that Difficulty before the first spawn.
 */
#include "game/course/PlatformSpawner.h"

#include <stdexcept>

#include "game/course/Difficulty.h"
#include "game/course/Platform.h"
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

Platform* PlatformSpawner::SpawnPlatform(const glm::vec3& position) {
    float x = position.x + random().Range(-xOffsetSpawn, xOffsetSpawn);
    // With position.z at 20 and zOffsetSpawn at 10, the new z lies between 28.5 and 31.5.
    float z = position.z + zOffsetSpawn + random().Range(-1.5f, 1.5f);
    platform::SceneObject* clone = _platform.Instantiate(scene(), {x, 50.0f, z});
    auto* spawned = clone->GetComponent<Platform>();
    // Checked before Modify, so the difficulty is not handed a null platform.
    if (!spawned)
        throw std::runtime_error("the platform template " + _platform.name() + " has no Platform");
    return _difficulty->Modify(spawned);
}

}  // namespace game
