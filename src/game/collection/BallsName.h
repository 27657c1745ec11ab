#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// The ten ball skins; stored under "CurrentBall" by the numeric value.
enum class BallsName : int32_t {
    Golf = 0,
    V = 1,
    Beach = 2,
    Cricket = 3,
    Magic = 4,
    Pixar = 5,
    Poke = 6,
    Smoke = 7,
    Soccer = 8,
    Tennis = 9
};

/// How many members BallsName has.
inline constexpr int kBallsNameCount = 10;

/// The member's name ("Golf", "Tennis"); a value outside the enumeration gives its number.
std::string BallsNameText(BallsName name);
/// The member of that name, or nothing.
std::optional<BallsName> BallsNameFromText(const std::string& text);

}  // namespace game
