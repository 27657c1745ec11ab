#pragma once
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class Button;
class SceneObject;
}  // namespace platform

namespace game {

// How a shop takes over the screen while it is shown: it hides what it stands
// in for, and it marks the one entry that is selected.

/// What a shop stands in for while it is shown (the start screen and its 3D
/// title); authored per shop, may be empty.
using CoveredScreens = std::vector<platform::Ref<platform::SceneObject>>;

/// Shows or hides every covered screen still in the scene.
void ShowCovered(const CoveredScreens& covers, bool shown);

/// The one selected UI element of the scene: selecting a button shows its
/// selected look and takes it off every other button.
class UiSelection {
public:
    static void Select(platform::Button& button);
};

}  // namespace game
