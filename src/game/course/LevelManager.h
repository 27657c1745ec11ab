#pragma once
#include <memory>
#include <vector>

#include "game/course/IModeVariations.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

class Level;
class Platform;

/// Keeps the story levels, knows the current one from the saved "Level" index,
/// shows only that one, and gives each level its platform list.
///
/// After the last level the list repeats from the first: the current level is
/// the one at the stored index modulo the number of levels, while the stored
/// index itself keeps counting, so level numbers keep rising. A stored
/// negative index reads as level 0.
class LevelManager : public platform::Component, public IModeVariations {
public:
    SKYPUTT_COMPONENT(LevelManager)

    /// Shows only the current level and builds every level's list; runs when
    /// the scene is created, before any component starts.
    void Awake() override;

    /// The stored "Level" index, 0 when absent; read at every use.
    int CurrentLevelIndex() const;
    /// The level played at the current index (see the class comment).
    Level& CurrentLevel() const;
    /// The index the level rule and the level displays work from: the stored
    /// one, a negative as 0.
    int EffectiveIndex() const;

    /// Stores the next index after the current one; called once per story win.
    void IncreaseLevel();
    /// Authoring: stores the index before the current one; level 0 stays 0.
    void DecreaseLevel();
    /// Hides every level but the current one.
    void ActivateCurrentLevel();

    /// Hides every level.
    void StartEndlessGame() override;
    /// Shows the current level; the list is not used.
    void StartLevelGame(std::shared_ptr<PlatformList> platforms) override;

    /// All levels in play order.
    const std::vector<platform::Ref<Level>>& Levels() const { return _levels; }

    static void Describe(platform::TypeBuilder<LevelManager>& t);

    /// The start platform that begins every level's course.
    platform::Ref<Platform> firstPlatform;

private:
    void InitLevelsPlatform();
    void DeactivateAll();
    void StoreIndex(int index);

    std::vector<platform::Ref<Level>> _levels;
};

}  // namespace game
