#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/DelayedSaveStore.h"
#include "platform/store/SettingsText.h"
#include "platform/store/ValueRule.h"

namespace platform {

class Log;

/// A settings store kept in `<directory>/settings.json`, a JSON object of key to
/// integer. Saves replace the whole file atomically, so a crash mid-save leaves
/// the previous file whole. A file that cannot be read at all is kept aside under
/// a new name and the store starts empty; a file with some unreadable values is
/// copied aside, its good values are loaded and only the bad ones are dropped.
/// When the file cannot be kept aside the store never writes over it.
class FileSettingsStore : public DelayedSaveStore {
public:
    /// Loads the file now; the directory is made on the first save if missing.
    /// A value outside its key's range in `rules` is a bad value.
    FileSettingsStore(std::filesystem::path directory, Log& log, ValueRules rules = {});
    /// Saves what is still unsaved.
    ~FileSettingsStore() override;

    /// At most this many set-aside names are tried before giving up.
    static constexpr int kMaxAsideNames = 1000;
    /// A settings file is a few hundred bytes; past this it is no save of ours
    /// (a link to an endless file, say) and is set aside unread.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    const std::filesystem::path& file() const { return _file; }

protected:
    /// Writes the whole map through a temporary file; false (logged) on failure.
    bool Write() override;
    /// Delete Saves removes a file that could not be kept aside: the player
    /// asked, and the store may write again.
    void Cleared() override;

private:
    void Load();
    /// A free name beside the file to keep it under, or nothing (logged) when
    /// the folder cannot be read or no name is free.
    std::optional<std::filesystem::path> FreeAsideName(const std::string& head);
    /// Logs the one error line and stops the store from writing over the file.
    void CannotKeepAside(const std::string& head, const std::string& why);
    /// Moves an unreadable file aside; the store starts empty.
    void SetAside(const std::string& why);
    /// Copies a partly readable file aside, then writes the values that read.
    void KeepCopyAndDrop(const std::string& text,
                         const std::vector<settings_text::Dropped>& dropped);
    void Fail(const std::string& what);

    std::filesystem::path _directory;
    std::filesystem::path _file;
    Log& _log;
    ValueRules _rules;
};

}  // namespace platform
