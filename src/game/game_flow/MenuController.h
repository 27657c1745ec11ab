#pragma once
#include <vector>

#include "game/common/ModeEnum.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfoFwd.h"

namespace game {

/// Shows and hides the screens as the game controller changes state. It knows
/// no widgets: a screen is a group of scene objects, shown or hidden together.
/// A plain record owned by the controller; the scene fills its five groups.
class MenuController {
public:
    using Group = std::vector<platform::Ref<platform::SceneObject>>;

    Group levelPlayMenuObjects;    ///< the story play screen
    Group endlessPlayMenuObjects;  ///< the endless play screen
    Group startMenuObjects;        ///< the start screen
    Group winMenuObjects;          ///< the end-of-game screen, for both modes
    Group loseMenuObjects;         ///< the story lose screen

    void ActivateStartMenu() { SetGroup(startMenuObjects, true); }
    void DeActivateStartMenu() { SetGroup(startMenuObjects, false); }
    /// The play group of the mode; any other value shows nothing.
    void ActivatePlayMenu(ModeEnum modeEnum);
    /// Hides the story play group, then the endless one.
    void DeActivatePlayMenu();
    void ActivateWinMenu() { SetGroup(winMenuObjects, true); }
    void DeActivateWinMenu() { SetGroup(winMenuObjects, false); }
    void ActivateLoseMenu() { SetGroup(loseMenuObjects, true); }
    void DeActivateLoseMenu() { SetGroup(loseMenuObjects, false); }

    /// State Start: show start; hide both play groups; hide win.
    void Start();
    /// State Play: hide start; show the mode's play group; hide win.
    void Play(ModeEnum modeEnum);
    /// State Win: hide start; hide both play groups; show win.
    void End();
    /// State Lose: story shows lose over the play screen; endless is End().
    /// Any other mode throws std::out_of_range naming "mode", touching nothing.
    void Lose(ModeEnum mode);
    /// State Resume: hide lose; show the mode's play group; hide start.
    void ResumeGame(ModeEnum modeEnum);

    static void Describe(platform::TypeBuilder<MenuController>& t);

private:
    static void SetGroup(const Group& group, bool active);
};

}  // namespace game
