#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace game {

class Platform;

/// Makes the endless course harder as the player advances: a ratio that grows
/// by a step every few platforms shrinks new platforms and, from a threshold
/// on, pushes them farther forward.
class Difficulty : public platform::Component {
public:
    SKYPUTT_COMPONENT(Difficulty)

    /// The current ratio.
    float DifficultyRatio() const { return _difficultyRatio; }
    /// Platforms advanced since the last step of the ratio.
    int CurrentLandsPlatforms() const { return _currentLandsPlatforms; }

    /// Counts an advance of `platformsJump` platforms; at most one step per call,
    /// the remainder carries over.
    void AddDifficulty(int platformsJump);
    /// Shrinks a freshly spawned platform by the ratio (below 2.5) and pushes it
    /// forward (from `offsetToDistance`); returns the same platform.
    Platform* Modify(Platform* platform);

    /// Platforms to advance for one step of the ratio.
    int numberPlatformToIncrease = 5;
    /// Landings per rise; at least one.
    static constexpr platform::IntRange kStepRange{1, 1000000};
    /// Ratio from which new platforms are pushed forward.
    float offsetToDistance = 1.0f;
    /// Size of one step of the ratio.
    float addingDifficulty = 0.2f;
    /// Full-size local scale of a spawned platform.
    glm::vec3 platformScale{1.0f};

    static void Describe(platform::TypeBuilder<Difficulty>& t);

private:
    glm::vec3 Vector3Ratio() const { return glm::vec3(_difficultyRatio); }

    int _currentLandsPlatforms = 0;
    float _difficultyRatio = 0.0f;
};

}  // namespace game
