#pragma once
#include <memory>
#include <string>

#include "platform/store/DelayedSaveStore.h"

namespace platform {

class KeyValueStorage;
class Log;

/// A settings store kept as one text in a key-value storage (the browser's
/// local storage), in the very format of the settings file. Each save replaces
/// the text at once, so a save that has been made is never half there. A text
/// that cannot be read is kept aside under a new key and the store starts
/// empty, so nothing the player had is overwritten.
class StorageSettingsStore : public DelayedSaveStore {
public:
    /// The storage key of the settings text.
    static constexpr const char* kKey = "skyputt/settings.json";

    /// Reads the text now.
    StorageSettingsStore(std::unique_ptr<KeyValueStorage> storage, Log& log);
    /// Saves what is still unsaved.
    ~StorageSettingsStore() override;

protected:
    bool Write() override;

private:
    void Load();
    void SetAside(const std::string& text, const std::string& why);

    std::unique_ptr<KeyValueStorage> _storage;
    Log& _log;
};

}  // namespace platform
