/*
 * Turns each game state into a set of visible screens by switching groups of scene objects on or
 * off. A state method touches just the groups it names and leaves the others as they were, so what
 * is on screen also depends on the state before. An empty group is simply skipped.
 */
#include "game/game_flow/MenuController.h"

#include "platform/scene/TypeInfo.h"

#include <stdexcept>
#include <string>

namespace game {

void MenuController::Describe(platform::TypeBuilder<MenuController>& t) {
    t.Field("levelPlayMenuObjects", &MenuController::levelPlayMenuObjects)
        .Field("endlessPlayMenuObjects", &MenuController::endlessPlayMenuObjects)
        .Field("startMenuObjects", &MenuController::startMenuObjects)
        .Field("winMenuObjects", &MenuController::winMenuObjects)
        .Field("loseMenuObjects", &MenuController::loseMenuObjects);
}

void MenuController::SetGroup(const Group& group, bool active) {
    for (const auto& object : group) object->SetActive(active);
}

void MenuController::ActivatePlayMenu(ModeEnum modeEnum) {
    switch (modeEnum) {
        case ModeEnum::Story:
            SetGroup(levelPlayMenuObjects, true);
            break;
        case ModeEnum::Endless:
            SetGroup(endlessPlayMenuObjects, true);
            break;
    }
}

void MenuController::DeActivatePlayMenu() {
    SetGroup(levelPlayMenuObjects, false);
    SetGroup(endlessPlayMenuObjects, false);
}

void MenuController::Start() {
    ActivateStartMenu();
    DeActivatePlayMenu();
    DeActivateWinMenu();
}

void MenuController::Play(ModeEnum modeEnum) {
    DeActivateStartMenu();
    // Adds the mode's group without hiding the other mode's, which would stay up if it were
    // showing.
    ActivatePlayMenu(modeEnum);
    DeActivateWinMenu();
}

void MenuController::End() {
    DeActivateStartMenu();
    DeActivatePlayMenu();
    ActivateWinMenu();
}

void MenuController::Lose(ModeEnum mode) {
    switch (mode) {
        case ModeEnum::Story:
            ActivateLoseMenu();  // over the play screen, which stays
            return;
        case ModeEnum::Endless:
            End();
            return;
    }
    // Both cases return, so only a value outside them gets here; a 7 would give "mode: 7 is not a
    // mode".
    throw std::out_of_range("mode: " + std::to_string(static_cast<int>(mode)) + " is not a mode");
}

void MenuController::ResumeGame(ModeEnum modeEnum) {
    DeActivateLoseMenu();
    // After a story loss this group is still active, because Lose does not hide it.
    ActivatePlayMenu(modeEnum);
    DeActivateStartMenu();
}

}  // namespace game
