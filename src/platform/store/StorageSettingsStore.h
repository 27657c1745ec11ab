#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/DelayedSaveStore.h"
#include "platform/store/SettingsText.h"
#include "platform/store/ValueRule.h"

namespace platform {

class KeyValueStorage;
class Log;

/// A settings store kept as one text in a key-value storage (the browser's
/// local storage), in the very format of the settings file. Each save replaces
/// the text at once, so a save that has been made is never half there. A text
/// that cannot be read at all is moved aside under a new key and the store
/// starts empty; a text with some unreadable values is copied aside, its good
/// values are loaded and only the bad ones are dropped. When the text cannot be
/// kept aside the store never writes over it.
class StorageSettingsStore : public DelayedSaveStore {
public:
    /// The storage key of the settings text.
    static constexpr const char* kKey = "skyputt/settings.json";
    /// At most this many set-aside keys are tried before giving up.
    static constexpr int kMaxAsideNames = 1000;
    /// A settings text is a few hundred bytes; past this it is no save of ours.
    static constexpr size_t kMaxTextBytes = 1u << 20;
    /// When the storage has no room for a whole copy of a text set aside, this
    /// many of its first characters are kept instead, so the storage is freed.
    static constexpr size_t kHeadChars = 4096;

    /// Reads the text now.
    /// A value outside its key's range in `rules` is a bad value.
    StorageSettingsStore(std::unique_ptr<KeyValueStorage> storage, Log& log, ValueRules rules = {});
    /// Saves what is still unsaved.
    ~StorageSettingsStore() override;

protected:
    bool Write() override;
    /// Delete Saves clears the storage even when it held a text that could not
    /// be kept aside: the player asked, and the store may write again.
    void Cleared() override;

private:
    void Load();
    /// Keeps the stored text under a free key beside the settings, whole or, when
    /// the storage has no room for it, its first kHeadChars; the key and what was
    /// kept, or nothing (logged, and the store stops writing) when it cannot.
    std::optional<std::string> KeepAside(const std::string& head);
    void SetAside(const std::string& why);
    void KeepCopyAndDrop(const std::vector<settings_text::Dropped>& dropped);

    std::unique_ptr<KeyValueStorage> _storage;
    Log& _log;
    ValueRules _rules;
};

}  // namespace platform
