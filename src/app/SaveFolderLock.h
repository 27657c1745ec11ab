#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace app {

/// One game per save folder: an advisory lock on a file beside settings.json,
/// held for the life of the object (the program's). The system drops it when
/// the process ends however it ends, so a killed game leaves no stale lock.
/// A second game on the folder would overwrite the first one's progress with
/// its own at every save.
class SaveFolderLock {
public:
    /// The lock file's name inside the save folder.
    static constexpr const char* kFileName = "settings.lock";
    /// The file made and removed at start to learn that the folder takes files.
    static constexpr const char* kProbeName = "settings.probe";

    /// Takes the lock on `folder` (made when missing). Throws Busy when another
    /// process holds it, and Unusable when it cannot be taken (the lock file is a
    /// directory, the folder is read-only, the disk has no locks) or the folder
    /// takes no new file: a game that can neither be alone on its folder nor save
    /// there does not start, rather than play a game whose progress is lost.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    /// Whether this process holds the lock.
    bool held() const { return _fd >= 0; }

    /// Another game is using the folder; what() is the line to print.
    struct Busy : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    /// The folder cannot be locked or saved in; what() names the path and why.
    struct Unusable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

private:
    void ProbeWriting(const std::filesystem::path& folder);
    int _fd = -1;
};

}  // namespace app
