/*
 * Fills the bar with the ball's share of the way, counted from world z 0. The finish is read once
 * in Start, so a later change of level does not move the goal.
 */
#include "game/course/LevelProgress.h"

#include "game/course/Level.h"
#include "game/course/LevelManager.h"
#include "game/course/Platform.h"
#include "game/shot/Ball.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/UiComponents.h"

namespace game {

void LevelProgress::Describe(platform::TypeBuilder<LevelProgress>& t) {
    t.Field("_ball", &LevelProgress::_ball)
        .Field("_levelManager", &LevelProgress::_levelManager)
        .Field("bar", &LevelProgress::bar);
}

void LevelProgress::Start() {
    _finishPositionZ = _levelManager->CurrentLevel().FinishPlatform()->object().position().z;
}

void LevelProgress::Update() {
    // A ball at z 30 with the finish at 120 fills a quarter.
    bar->SetFillAmount(_ball->object().position().z / _finishPositionZ);
}

}  // namespace game
