#pragma once

namespace platform {
class SettingsStore;
}  // namespace platform

namespace game {

/// A switch the settings keep under `key` (the sound effects, the vibration,
/// reduced motion): 0 is off, anything else is on. A player who never pressed
/// it has what the device suggests (SettingsStore::Suggest), else `whenAbsent`.
bool StoredSwitchOn(const platform::SettingsStore& store, const char* key, bool whenAbsent = true);

}  // namespace game
