/*
 * Gives each stick its text and, built from that text, the settings key of its bought flag.
 */
#include "game/collection/GolfSticksName.h"

#include <array>

#include "game/common/SettingsKeys.h"
#include "platform/store/SettingsStore.h"

namespace game {

namespace {

// The order must follow the enumeration's values; the texts are also part of stored keys, so
// changing one loses the flag saved under it.
constexpr std::array<const char*, kGolfSticksNameCount> kStickNames = {"Simple", "Medium", "Ultra"};

}  // namespace

const char* GolfSticksNameText(GolfSticksName name) {
    const auto value = static_cast<int32_t>(name);
    if (value < 0 || value >= kGolfSticksNameCount) return nullptr;
    return kStickNames[static_cast<size_t>(value)];
}

std::string StickBoughtKey(GolfSticksName name) {
    const char* text = GolfSticksNameText(name);
    // Values outside the enumeration, such as 3, share one "Unknown" key.
    return std::string(text ? text : "Unknown") + keys::kBoughtSuffix;
}

int16_t StickBoughtFlag(const platform::SettingsStore& store, GolfSticksName name) {
    return static_cast<int16_t>(store.GetInt(StickBoughtKey(name)) & 0xFFFF);
}

}  // namespace game
