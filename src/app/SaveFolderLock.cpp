#include "app/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace app {

namespace {

/// Why the lock file cannot be opened, to follow its name.
std::string WhyNot(int error) {
    if (error == EISDIR) return "is a directory, not a file";
    if (error == ELOOP) return "is a link, not a file";
    return "cannot be opened (" + std::generic_category().message(error) + ")";
}

}  // namespace

void SaveFolderLock::ProbeWriting(const std::filesystem::path& folder) {
    // The save writes a temporary beside settings.json and renames it: a folder
    // that takes no new file (read-only, full of its quota) keeps no progress.
    const std::filesystem::path probe = folder / kProbeName;
    const int fd =
        ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        const int error = errno;
        ::close(_fd);
        _fd = -1;
        throw Unusable("cannot save progress in " + folder.string() +
                       ": no file can be made there (" + std::generic_category().message(error) +
                       ") (give the game a folder it can write with --save-dir)");
    }
    ::close(fd);
    ::unlink(probe.c_str());
}

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    // O_NOFOLLOW and O_NONBLOCK: the lock is a plain file of ours, never a
    // link, a pipe or a device it would lead the game to.
    const int fd =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        const int error = errno;
        // A game that cannot lock cannot know it is alone on the folder, and a
        // second one would write over its progress: it does not start.
        throw Unusable("cannot lock the save folder: " + file.string() + " " + WhyNot(error) +
                       " (give the game a folder it can write with --save-dir)");
    }
    // flock, not fcntl: its lock belongs to this open file, so it is not lost
    // when some other part of the process closes another descriptor of it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw Busy("another game is using the save folder " + folder.string() +
                       " (close it first, or give this one its own --save-dir)");
        throw Unusable("cannot lock the save folder: " + file.string() + " cannot be locked (" +
                       std::generic_category().message(error) +
                       ") (give the game a folder on a disk with locks with --save-dir)");
    }
    _fd = fd;
    ProbeWriting(folder);
}

SaveFolderLock::~SaveFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace app
