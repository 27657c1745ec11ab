#pragma once
#include <cstdint>
#include <string>

namespace game {

/// The three golf sticks; stored under "StickId" by the numeric value.
enum class GolfSticksName : int32_t { Simple = 0, Medium = 1, Ultra = 2 };

/// How many members GolfSticksName has.
inline constexpr int kGolfSticksNameCount = 3;

/// The member's name ("Simple", "Ultra"); null for a value outside the enumeration.
const char* GolfSticksNameText(GolfSticksName name);
/// The settings-store key of the stick's bought flag ("Mediumbuy").
std::string StickBoughtKey(GolfSticksName name);

}  // namespace game
