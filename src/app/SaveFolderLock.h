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

    /// Takes the lock on `folder` (made when missing). Throws Busy when another
    /// process holds it. A folder where no lock file can be made is left
    /// unlocked: the store then says what it cannot do there.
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

private:
    int _fd = -1;
};

}  // namespace app
