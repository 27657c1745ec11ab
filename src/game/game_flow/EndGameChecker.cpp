/*
 * Listens to the hub's landing event and turns a landing on the finish platform into a win. Start
 * subscribes and OnDestroy unsubscribes, so the hub keeps no handler to a destroyed checker.
 */
#include "game/game_flow/EndGameChecker.h"

#include "game/course/EventQueueController.h"
#include "game/course/Level.h"
#include "game/course/LevelManager.h"
#include "game/course/Platform.h"
#include "game/game_flow/GameController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void EndGameChecker::Describe(platform::TypeBuilder<EndGameChecker>&) {}

void EndGameChecker::Start() {
    _levelManager = FindObjectOfType<LevelManager>();
    // Read once, so the level advance that a win triggers does not change the platform compared
    // against.
    _finishPlatform = _levelManager->CurrentLevel().FinishPlatform();
    _eventQueueController = FindObjectOfType<EventQueueController>();
    _eventQueueController->EndOnLand.Add(this, &EndGameChecker::CheckEnd);
    _gameController = FindObjectOfType<game::GameController>();
}

void EndGameChecker::OnDestroy() {
    // The hub may already be gone, and then there is nothing to unsubscribe from.
    if (EventQueueController* hub = _eventQueueController.get())
        hub->EndOnLand.Remove(this, &EndGameChecker::CheckEnd);
}

void EndGameChecker::CheckEnd(Platform* platform) {
    // An absent finish platform (a level without platforms) is never landed on.
    if (!platform || platform != _finishPlatform.get()) return;
    _gameController->SetState(GameState::Win);
    // Raised last, so listeners run after the Win transition has been carried out.
    GameEnd.Raise();
}

}  // namespace game
