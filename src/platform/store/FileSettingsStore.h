#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/DelayedSaveStore.h"

namespace platform {

class Log;

/// A settings store kept in `<directory>/settings.json`, a JSON object of key to
/// integer. Saves replace the whole file atomically, so a crash mid-save leaves
/// the previous file whole. A file that cannot be read is kept aside under a new
/// name and the store starts empty, so nothing the player had is overwritten.
class FileSettingsStore : public DelayedSaveStore {
public:
    /// Loads the file now; the directory is made on the first save if missing.
    FileSettingsStore(std::filesystem::path directory, Log& log);
    /// Saves what is still unsaved.
    ~FileSettingsStore() override;

    const std::filesystem::path& file() const { return _file; }

protected:
    /// Writes the whole map through a temporary file; false (logged) on failure.
    bool Write() override;

private:
    void Load();
    void SetAside(const std::string& why);
    void Fail(const std::string& what);

    std::filesystem::path _directory;
    std::filesystem::path _file;
    Log& _log;
};

}  // namespace platform
