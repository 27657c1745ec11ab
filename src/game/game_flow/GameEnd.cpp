#include "game/game_flow/GameEnd.h"

#include "game/course/LevelManager.h"
#include "game/game_flow/TotalScore.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void GameEnd::Describe(platform::TypeBuilder<GameEnd>& t) {
    t.Field("totalScore", &GameEnd::totalScore);
}

void GameEnd::SetLevelManager(game::LevelManager* levelManager) {
    _levelManager = levelManager;
}

void GameEnd::WinLevel() {
    _levelManager->IncreaseLevel();
    totalScore->DoAll();
    WinEvent.Raise();
}

void GameEnd::Lose(ModeEnum modeEnum) {
    if (modeEnum == ModeEnum::Endless) {
        // An endless game ends only by a fall, and counts like a won level.
        totalScore->DoAll();
        WinEvent.Raise();
        return;
    }
    LoseEvent.Raise();
}

}  // namespace game
