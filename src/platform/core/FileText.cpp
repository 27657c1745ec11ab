#include "platform/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

namespace {

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

/// What a file that is not a regular one is, for the message.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

FileText Problem(std::string why) {
    FileText out;
    out.problem = std::move(why);
    return out;
}

/// Reads at most `limit` + 1 bytes, so a file past the limit shows itself.
FileText ReadUpTo(int fd, std::size_t limit) {
    std::string text;
    char buffer[16384];
    while (text.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Problem("cannot be read (" + ErrnoText(errno) + ")");
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    if (text.size() > limit) return Problem("is larger than " + std::to_string(limit) + " bytes");
    FileText out;
    out.text = std::move(text);
    return out;
}

}  // namespace

FileText ReadFileText(const std::filesystem::path& file, std::size_t limit) {
    // O_NONBLOCK: opening a pipe with no writer would otherwise wait for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        FileText out = Problem(error == EISDIR ? KindOf(S_IFDIR)
                                               : "cannot be opened (" + ErrnoText(error) + ")");
        out.missing = error == ENOENT || error == ENOTDIR;  // no such file, or no such folder
        if (error != EISDIR) out.openError = ErrnoText(error);
        return out;
    }
    struct stat st {};
    FileText out;
    if (::fstat(fd, &st) != 0)
        out = Problem("cannot be read (" + ErrnoText(errno) + ")");
    else if (!S_ISREG(st.st_mode))
        out = Problem(KindOf(st.st_mode));
    else
        out = ReadUpTo(fd, limit);
    ::close(fd);
    return out;
}

}  // namespace platform
