/*
 * Turns the player's advance into a ratio and applies that ratio to platforms. AddDifficulty
 * raises it in steps and Modify only reads it, so a later rise does not reach platforms already
 * modified.
 */
#include "game/course/Difficulty.h"

#include "game/course/Platform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void Difficulty::Describe(platform::TypeBuilder<Difficulty>& t) {
    t.Field("numberPlatformToIncrease", &Difficulty::numberPlatformToIncrease, kStepRange)
        .Field("offsetToDistance", &Difficulty::offsetToDistance)
        .Field("addingDifficulty", &Difficulty::addingDifficulty)
        .Field("platformScale", &Difficulty::platformScale);
}

void Difficulty::AddDifficulty(int platformsJump) {
    _currentLandsPlatforms += platformsJump;
    if (_currentLandsPlatforms < numberPlatformToIncrease) return;
    // With a step of 5, a count of 4 and a jump of 3 make 7: the ratio rises once and 2 carry
    // over.
    _currentLandsPlatforms -= numberPlatformToIncrease;
    _difficultyRatio += addingDifficulty;
}

Platform* Difficulty::Modify(Platform* platform) {
    platform::SceneObject& o = platform->object();
    // Past 2.5 the platform keeps its template's scale.
    if (_difficultyRatio < 2.5f) o.localScale = platformScale - Vector3Ratio();
    if (_difficultyRatio >= offsetToDistance) {
        glm::vec3 p = o.position();
        // At a ratio of 1.2 the platform moves 3.6 along z.
        p.z += 3.0f * _difficultyRatio;
        o.SetPosition(p);
    }
    return platform;
}

}  // namespace game
