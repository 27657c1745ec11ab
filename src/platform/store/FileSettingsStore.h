#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/SettingsStore.h"

namespace platform {

class Log;

/// A settings store kept in `<directory>/settings.json`, a JSON object of key to
/// integer. Saves replace the whole file atomically, so a crash mid-save leaves
/// the previous file whole. A file that cannot be read is kept aside under a new
/// name and the store starts empty, so nothing the player had is overwritten.
class FileSettingsStore : public SettingsStore {
public:
    /// How long after the first unsaved change Tick saves, in seconds of game time.
    static constexpr double kSaveDelay = 0.5;
    /// How long Tick waits before trying again after a failed save.
    static constexpr double kRetryDelay = 5.0;

    /// Loads the file now; the directory is made on the first save if missing.
    FileSettingsStore(std::filesystem::path directory, Log& log);
    /// Saves what is still unsaved.
    ~FileSettingsStore() override;

    /// Writes the values now if any changed since the last good save.
    void Save() override;
    /// Saves once kSaveDelay has passed since a change was first seen.
    void Tick(double now) override;

    /// Whether the last attempt to write succeeded (true before any attempt).
    bool lastSaveOk() const { return _lastSaveOk; }
    /// Whether some change has not reached the file yet.
    bool dirty() const { return _dirty; }
    const std::filesystem::path& file() const { return _file; }

protected:
    void Changed() override;

private:
    void Load();
    /// Why the text cannot be taken as settings, or nothing when it can (then
    /// the values are in `_values`).
    std::optional<std::string> Parse(const std::string& text);
    void SetAside(const std::string& why);
    /// Writes the whole map through a temporary file; false (logged) on failure.
    bool Write();
    void Fail(const std::string& what);

    std::filesystem::path _directory;
    std::filesystem::path _file;
    Log& _log;
    bool _dirty = false;
    bool _lastSaveOk = true;
    std::optional<double> _saveAt;  // game time of the next save Tick makes
};

}  // namespace platform
