#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>

#include "platform/core/Random.h"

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
    /// From now on every platform's place and bob come from a random source of
    /// their own seeded with `seed` (a course of the day), not from the run's,
    /// whose draws depend on everything else that happened in the game.
    void SeedCourse(uint64_t seed) { _courseRandom.emplace(seed); }
    /// Whether the course draws from a seed of its own.
    bool CourseSeeded() const { return _courseRandom.has_value(); }

    /// Half-width of the random sideways offset of a new platform.
    float xOffsetSpawn = 0.0f;
    /// Forward distance of a new platform from the given position.
    float zOffsetSpawn = 0.0f;

    static void Describe(platform::TypeBuilder<PlatformSpawner>& t);

private:
    platform::Prefab _platform;
    platform::Random& CourseRandom() const;

    platform::Ref<Difficulty> _difficulty;
    mutable std::optional<platform::Random> _courseRandom;
};

}  // namespace game
