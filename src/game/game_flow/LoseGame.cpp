/*
 * Polls the ball's height every frame and turns a fall into the Lose state.
 */
#include "game/game_flow/LoseGame.h"

#include "game/game_flow/GameController.h"
#include "game/shot/Ball.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void LoseGame::Describe(platform::TypeBuilder<LoseGame>& t) {
    t.Field("_ball", &LoseGame::_ball).Field("_gameController", &LoseGame::_gameController);
}

void LoseGame::Update() {
    if (_ball->object().position().y >= kFallHeight) return;
    // While the ball remains below the limit, this keeps Lose from being set again every frame.
    if (_gameController->State() == GameState::Lose) return;
    _ball->Stay();
    _gameController->SetState(GameState::Lose);
}

}  // namespace game
