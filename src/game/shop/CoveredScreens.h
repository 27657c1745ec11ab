#pragma once
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

namespace game {

/// What a shop stands in for while it is shown (the start screen and its 3D
/// title); authored per shop, may be empty.
using CoveredScreens = std::vector<platform::Ref<platform::SceneObject>>;

/// Shows or hides every covered screen still in the scene.
void ShowCovered(const CoveredScreens& covers, bool shown);

}  // namespace game
