/*
 * Translates skin names to text and back through one table.
 */
#include "game/collection/BallsName.h"

#include <array>

namespace game {

namespace {

// Indexed by the enumeration's values, so the order must match it.
constexpr std::array<const char*, kBallsNameCount> kBallNames = {
    "Golf", "V", "Beach", "Cricket", "Magic", "Pixar", "Poke", "Smoke", "Soccer", "Tennis"};

}  // namespace

std::string BallsNameText(BallsName name) {
    const auto value = static_cast<int32_t>(name);
    if (value < 0 || value >= kBallsNameCount) return std::to_string(value);
    return kBallNames[static_cast<size_t>(value)];
}

// The match is exact: "Tennis" gives the member 9, "tennis" gives nothing.
std::optional<BallsName> BallsNameFromText(const std::string& text) {
    for (size_t i = 0; i < kBallNames.size(); ++i)
        if (text == kBallNames[i]) return static_cast<BallsName>(i);
    return std::nullopt;
}

}  // namespace game
