#pragma once
#include <cstdint>
#include <optional>

#include "game/common/ModeEnum.h"
#include "platform/core/Ref.h"
#include "platform/scene/TypeInfoFwd.h"

namespace game {

class Control;
class LevelManager;
class LookAtNextPlatform;
class PlatformQueue;
class ScoresCalculator;

/// Starts the course of a game in a mode. A plain record owned by the game
/// controller; its references point at components of the scene, not owned.
class GameStarter {
public:
    platform::Ref<game::LevelManager> _levelManager;
    platform::Ref<PlatformQueue> _queue;
    platform::Ref<ScoresCalculator> _scoresCalculator;
    platform::Ref<game::LookAtNextPlatform> _lookAtNextPlatform;
    platform::Ref<Control> ballControl;

    /// The story levels, handed on to the game end.
    game::LevelManager* LevelManager() const { return _levelManager.get(); }

    /// Activates the queue, the score hub, the levels and the shot control, turns
    /// the ball toward the next platform, then starts the mode on the queue, the
    /// score hub and the level manager, in that order. Any other value stops
    /// after the turn. An endless game given a `courseSeed` (a course of the
    /// day) draws its platforms from that seed alone.
    void StartGame(ModeEnum mode, std::optional<uint64_t> courseSeed = std::nullopt);
    /// The score hub, for the points of the game that ended.
    ScoresCalculator* Scores() const { return _scoresCalculator.get(); }

    static void Describe(platform::TypeBuilder<GameStarter>& t);

    /// Lets the shot control read touches again (a revive) or not at all (an end
    /// panel or the lose panel is up: a shot then could land and win again).
    void SetShotControlActive(bool active);

private:
    void ActivateObjects();
};

}  // namespace game
