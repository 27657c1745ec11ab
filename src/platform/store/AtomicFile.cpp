#include "platform/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform {

namespace {

std::string ErrnoText() {
    return std::generic_category().message(errno);
}

/// Writes all of `text` to `fd`, across short writes and interruptions.
bool WriteAll(int fd, const std::string& text) {
    const char* at = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

/// Makes the rename durable. Best effort: the new file is already in place, and
/// some file systems cannot sync a directory at all.
void SyncDirectory(const std::filesystem::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& file,
                                                 const std::filesystem::path& temp,
                                                 const std::string& text) {
    struct stat old {};
    mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    const std::string name = temp.filename().string();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot create " + name + " (" + ErrnoText() + ")";
    std::optional<std::string> failure;
    if (::fchmod(fd, mode) != 0) failure = "cannot set the permissions of " + name;
    if (!failure && !WriteAll(fd, text))
        failure = "cannot write " + name + " (" + ErrnoText() + ")";
    if (!failure && ::fsync(fd) != 0) failure = "cannot flush " + name + " (" + ErrnoText() + ")";
    // A close can report a late write error; it must not pass for success.
    if (::close(fd) != 0 && !failure) failure = "cannot close " + name + " (" + ErrnoText() + ")";
    if (!failure && std::rename(temp.c_str(), file.c_str()) != 0)
        failure = "cannot replace the file (" + ErrnoText() + ")";
    if (failure) {
        ::unlink(temp.c_str());
        return failure;
    }
    std::filesystem::path directory = file.parent_path().empty() ? "." : file.parent_path();
    SyncDirectory(directory);
    return std::nullopt;
}

}  // namespace platform
