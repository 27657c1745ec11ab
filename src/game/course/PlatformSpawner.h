#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace game {

class Difficulty;
class Platform;

/// Clones endless platforms ahead of a given position, at height 50 (they drop
/// in from there), and lets the difficulty shrink or push them.
class PlatformSpawner : public platform::Component {
public:
    SKYPUTT_COMPONENT(PlatformSpawner)

    /// Finds the scene's Difficulty.
    void Start() override;
    /// A new top-level platform ahead of `position` (its height is ignored):
    /// x within +-xOffsetSpawn, z at zOffsetSpawn +-1.5, y = 50.
    Platform* SpawnPlatform(const glm::vec3& position);

    /// Half-width of the random sideways offset of a new platform.
    float xOffsetSpawn = 0.0f;
    /// Forward distance of a new platform from the given position.
    float zOffsetSpawn = 0.0f;

    static void Describe(platform::TypeBuilder<PlatformSpawner>& t);

private:
    platform::Prefab _platform;
    platform::Ref<Difficulty> _difficulty;
};

}  // namespace game
