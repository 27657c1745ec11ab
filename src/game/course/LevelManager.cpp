/*
 * Turns the stored level index into the one level that is shown. Lookups go through EffectiveIndex
 * and CurrentLevel, which keep the clamping and wrapping in one place and read the store each
 * time. IncreaseLevel and DecreaseLevel change only the store; the shown level follows at the next
 * ActivateCurrentLevel.
 */
#include "game/course/LevelManager.h"

#include <limits>
#include <stdexcept>

#include "game/common/SettingsKeys.h"
#include "game/course/Level.h"
#include "game/course/Platform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"

namespace game {

void LevelManager::Describe(platform::TypeBuilder<LevelManager>& t) {
    t.Field("_levels", &LevelManager::_levels)
        .Field("firstPlatform", &LevelManager::firstPlatform)
        .Operation("DecreaseLevel", &LevelManager::DecreaseLevel)
        .Operation("ActivateCurrentLevel", &LevelManager::ActivateCurrentLevel);
}

void LevelManager::Awake() {
    ActivateCurrentLevel();
    // LevelProgress asks for the finish platform in its Start, so the lists must be built by then.
    InitLevelsPlatform();
}

int LevelManager::CurrentLevelIndex() const {
    return store().HasKey(keys::kLevel) ? store().GetInt(keys::kLevel) : 0;
}

int LevelManager::EffectiveIndex() const {
    int index = CurrentLevelIndex();
    return index < 0 ? 0 : index;
}

Level& LevelManager::CurrentLevel() const {
    if (_levels.empty()) throw std::out_of_range("the level manager has no levels");
    // With 5 levels a stored 7 plays entry 2. The index must not be negative here, as the cast
    // would make it a huge number.
    return *_levels[static_cast<size_t>(EffectiveIndex()) % _levels.size()];
}

void LevelManager::IncreaseLevel() {
    int index = EffectiveIndex();
    // The largest int stays as it is, because adding 1 would overflow.
    StoreIndex(index == std::numeric_limits<int>::max() ? index : index + 1);
}

void LevelManager::DecreaseLevel() {
    // There is no level before the first: a -1 stored here would only read as 0.
    const int index = EffectiveIndex();
    StoreIndex(index > 0 ? index - 1 : 0);
}

void LevelManager::StoreIndex(int index) {
    store().SetInt(keys::kLevel, index);
}

void LevelManager::ActivateCurrentLevel() {
    if (_levels.empty()) return;  // nothing to show
    Level* current = &CurrentLevel();
    for (auto& level : _levels) {
        // Hiding comes first, so the current level ends up shown whatever its state was.
        level->object().SetActive(false);
        if (level.get() == current) level->object().SetActive(true);
    }
}

void LevelManager::InitLevelsPlatform() {
    for (auto& level : _levels) level->Init(firstPlatform.get());
}

void LevelManager::DeactivateAll() {
    for (auto& level : _levels) level->object().SetActive(false);
}

void LevelManager::StartEndlessGame() {
    DeactivateAll();
}

void LevelManager::StartLevelGame(std::shared_ptr<PlatformList> /*platforms*/) {
    ActivateCurrentLevel();
}

}  // namespace game
