#include "app/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace app {

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // flock, not fcntl: its lock belongs to this open file, so it is not lost
    // when some other part of the process closes another descriptor of it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            throw Busy("another game is using the save folder " + folder.string() +
                       " (close it first, or give this one its own --save-dir)");
        return;  // a file system without locks: play on unlocked
    }
    _fd = fd;
}

SaveFolderLock::~SaveFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace app
