#include "platform/store/SettingsStore.h"

namespace platform {

int32_t SettingsStore::GetInt(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? 0 : it->second;
}

std::optional<int32_t> SettingsStore::Suggestion(const std::string& key) const {
    auto it = _suggestions.find(key);
    if (it == _suggestions.end()) return std::nullopt;
    return it->second;
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    _values[key] = value;
    Changed();
}

void SettingsStore::DeleteAll() {
    _values.clear();
    Cleared();
    Changed();
}

}  // namespace platform
