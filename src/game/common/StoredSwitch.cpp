#include "game/common/StoredSwitch.h"

#include <optional>

#include "platform/store/SettingsStore.h"

namespace game {

bool StoredSwitchOn(const platform::SettingsStore& store, const char* key, bool whenAbsent) {
    if (store.HasKey(key)) return store.GetInt(key) != 0;
    if (const std::optional<int32_t> suggested = store.Suggestion(key)) return *suggested != 0;
    return whenAbsent;
}

}  // namespace game
