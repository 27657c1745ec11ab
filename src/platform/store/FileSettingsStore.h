#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"

namespace platform {

class Log;

/// A settings store kept in `<directory>/settings.json`, a JSON object of key to
/// integer. Saves replace the whole file atomically, so a crash mid-save leaves
/// the previous file whole. A file that cannot be read at all is kept aside under
/// a new name and the store starts empty; a file with some unreadable values is
/// copied aside, its good values are loaded and only the bad ones are dropped.
/// When the file cannot be kept aside the store never writes over it.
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

    /// At most this many set-aside names are tried before giving up.
    static constexpr int kMaxAsideNames = 1000;

    /// Whether the last attempt to write succeeded (true before any attempt).
    bool lastSaveOk() const { return _lastSaveOk; }
    /// False when an unreadable file could not be kept aside: the store then
    /// keeps its values in memory only, so the player's file stays as it was.
    bool writable() const { return _writable; }
    /// Whether some change has not reached the file yet.
    bool dirty() const { return _dirty; }
    const std::filesystem::path& file() const { return _file; }

protected:
    void Changed() override;

private:
    /// What reading the file's text gave.
    struct Parsed {
        std::optional<std::string> unreadable;  // why nothing in it can be used
        std::vector<std::string> dropped;       // the values that cannot, each named
    };

    void Load();
    /// Reads the text; the values that read are put in `_values`.
    Parsed Parse(const std::string& text);
    /// A free name beside the file to keep it under, or nothing (logged) when
    /// the folder cannot be read or no name is free.
    std::optional<std::filesystem::path> FreeAsideName(const std::string& head);
    /// Logs the one error line and stops the store from writing over the file.
    void CannotKeepAside(const std::string& head, const std::string& why);
    /// Moves an unreadable file aside; the store starts empty.
    void SetAside(const std::string& why);
    /// Copies a partly readable file aside, then writes the values that read.
    void KeepCopyAndDrop(const std::string& text, const std::vector<std::string>& dropped);
    /// Writes the whole map through a temporary file; false (logged) on failure.
    bool Write();
    void Fail(const std::string& what);

    std::filesystem::path _directory;
    std::filesystem::path _file;
    Log& _log;
    bool _dirty = false;
    bool _lastSaveOk = true;
    bool _writable = true;
    std::optional<double> _saveAt;  // game time of the next save Tick makes
};

}  // namespace platform
