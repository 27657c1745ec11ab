#pragma once
#include <cstdint>

namespace game {

/// The three golf sticks; stored under "StickId" by the numeric value.
enum class GolfSticksName : int32_t { Simple = 0, Medium = 1, Ultra = 2 };

}  // namespace game
