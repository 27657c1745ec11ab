#pragma once

#include <glm/gtc/constants.hpp>

namespace app {

/// Pi as a float, for the window's meshes and skins, which turn points around circles.
inline constexpr float kPi = glm::pi<float>();

}  // namespace app
