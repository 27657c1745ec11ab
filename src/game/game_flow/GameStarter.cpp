#include "game/game_flow/GameStarter.h"

#include "game/camera/LookAtNextPlatform.h"
#include "game/course/Level.h"
#include "game/course/LevelManager.h"
#include "game/course/PlatformQueue.h"
#include "game/scoring/ScoresCalculator.h"
#include "game/shot/Control.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"

namespace game {

void GameStarter::Describe(platform::TypeBuilder<GameStarter>& t) {
    t.Field("_levelManager", &GameStarter::_levelManager)
        .Field("_queue", &GameStarter::_queue)
        .Field("_scoresCalculator", &GameStarter::_scoresCalculator)
        .Field("_lookAtNextPlatform", &GameStarter::_lookAtNextPlatform)
        .Field("ballControl", &GameStarter::ballControl);
}

void GameStarter::ActivateObjects() {
    // The queue's object is active from the load on (it must have started before
    // a game can begin); activating it again changes nothing.
    _queue->object().SetActive(true);
    _scoresCalculator->object().SetActive(true);
    _levelManager->object().SetActive(true);
    ballControl->object().SetActive(true);
}

void GameStarter::SetShotControlActive(bool active) {
    ballControl->object().SetActive(active);
}

void GameStarter::StartGame(ModeEnum mode, std::optional<uint64_t> courseSeed) {
    ActivateObjects();
    // Before the queue is filled, so on a fresh scene this turns nothing; the
    // first turn comes with the first landing.
    _lookAtNextPlatform->StartLook();
    switch (mode) {
        case ModeEnum::Story:
            _queue->StartLevelGame(_levelManager->CurrentLevel().Platforms());
            _scoresCalculator->StartLevelGame();
            _levelManager->StartLevelGame(nullptr);
            break;
        case ModeEnum::Endless:
            if (courseSeed) _queue->SeedCourse(*courseSeed);
            _queue->StartEndlessGame();
            _scoresCalculator->StartEndlessGame();
            _levelManager->StartEndlessGame();
            break;
    }
}

}  // namespace game
