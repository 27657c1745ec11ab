/*
 * Brings a fallen ball back into play.
 */
#include "game/game_flow/Reviver.h"

#include "game/course/Platform.h"
#include "game/course/PlatformQueue.h"
#include "game/game_flow/GameController.h"
#include "game/shot/Ball.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void Reviver::Describe(platform::TypeBuilder<Reviver>& t) {
    t.Field("_platformQueue", &Reviver::_platformQueue)
        .Field("_ball", &Reviver::_ball)
        .Field("_gameController", &Reviver::_gameController)
        .Operation("Revive", &Reviver::Revive);
}

void Reviver::Revive() {
    _ball->Revive(_platformQueue->LastLandedPlatform());
    // Comes after the ball is moved: once the state is no longer Lose, LoseGame would turn a ball
    // still below its limit into a loss again.
    _gameController->SetState(GameState::Resume);
}

}  // namespace game
