#pragma once
#include "game/common/ModeEnum.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/TypeInfoFwd.h"

namespace game {

class LevelManager;
class TotalScore;

/// The bookkeeping at the end of a game: advances the story level after a win,
/// has the totals filled in and announces the end. A plain record owned by the
/// game controller.
class GameEnd {
public:
    /// The end-of-game totals; set in the scene.
    platform::Ref<game::TotalScore> totalScore;
    /// Raised at a story win and at the end of an endless game.
    platform::Event<> WinEvent;
    /// Raised at a story loss.
    platform::Event<> LoseEvent;

    /// The story levels; the controller sets it at its start-up.
    game::LevelManager* LevelManager() const { return _levelManager.get(); }
    void SetLevelManager(game::LevelManager* levelManager);

    /// A story win: the next level is stored, the totals filled, WinEvent raised.
    void WinLevel();
    /// A fall: endless fills the totals and raises WinEvent; any other mode is a
    /// story loss and raises LoseEvent only.
    void Lose(ModeEnum modeEnum);

    /// The fields the scene sets (defined beside TotalScore, which needs the
    /// controller and so cannot be included here).
    static void Describe(platform::TypeBuilder<GameEnd>& t);

private:
    platform::Ref<game::LevelManager> _levelManager;
};

}  // namespace game
