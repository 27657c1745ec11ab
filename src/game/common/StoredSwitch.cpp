#include "game/common/StoredSwitch.h"

#include "platform/store/SettingsStore.h"

namespace game {

bool StoredSwitchOn(const platform::SettingsStore& store, const char* key) {
    return !store.HasKey(key) || store.GetInt(key) != 0;
}

}  // namespace game
