#pragma once

namespace platform {
class SettingsStore;
}  // namespace platform

namespace game {

/// A switch the settings keep under `key` (the sound effects, the vibration):
/// 0 is off, anything else is on, and a player who never pressed it has it on.
bool StoredSwitchOn(const platform::SettingsStore& store, const char* key);

}  // namespace game
