#include "game/collection/BallsName.h"

#include <array>

namespace game {

namespace {

constexpr std::array<const char*, kBallsNameCount> kNames = {
    "Golf", "V", "Beach", "Cricket", "Magic", "Pixar", "Poke", "Smoke", "Soccer", "Tennis"};

}  // namespace

std::string BallsNameText(BallsName name) {
    const auto value = static_cast<int32_t>(name);
    if (value < 0 || value >= kBallsNameCount) return std::to_string(value);
    return kNames[static_cast<size_t>(value)];
}

std::optional<BallsName> BallsNameFromText(const std::string& text) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (text == kNames[i]) return static_cast<BallsName>(i);
    return std::nullopt;
}

}  // namespace game
