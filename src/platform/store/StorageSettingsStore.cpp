#include "platform/store/StorageSettingsStore.h"

#include "platform/core/Log.h"
#include "platform/store/KeyValueStorage.h"
#include "platform/store/SettingsText.h"

namespace platform {

namespace {

constexpr int kMostAside = 1000;  // a storage that answers every key is not searched for ever

}  // namespace

StorageSettingsStore::StorageSettingsStore(std::unique_ptr<KeyValueStorage> storage, Log& log)
    : _storage(std::move(storage)), _log(log) {
    Load();
}

StorageSettingsStore::~StorageSettingsStore() {
    Save();
}

void StorageSettingsStore::Load() {
    std::optional<std::string> text = _storage->Get(kKey);
    if (!text) return;
    if (auto why = settings_text::Parse(*text, _values)) SetAside(*text, *why);
}

void StorageSettingsStore::SetAside(const std::string& text, const std::string& why) {
    std::string head =
        std::string("Settings in storage \"") + kKey + "\" cannot be read (" + why + ")";
    for (int n = 1; n <= kMostAside; ++n) {
        std::string aside = std::string(kKey) + ".unreadable-" + std::to_string(n);
        if (_storage->Get(aside)) continue;
        if (!_storage->Set(aside, text)) break;
        _storage->Remove(kKey);
        _log.Warning(head + "; kept as \"" + aside + "\", starting from defaults");
        return;
    }
    // Left where it is: the first good save replaces it, as a fresh start would.
    _log.Warning(head + " and could not be kept aside; starting from defaults");
}

bool StorageSettingsStore::Write() {
    if (_storage->Set(kKey, settings_text::Format(_values))) return true;
    _log.Error(std::string("Settings not saved to storage \"") + kKey +
               "\": the storage refused the write (full or blocked); values kept in memory");
    return false;
}

}  // namespace platform
