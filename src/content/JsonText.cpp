#include "content/JsonText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace content {

using nlohmann::ordered_json;

namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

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

/// Makes the rename durable; best effort, the new file is whole either way.
void SyncDirectory(const std::filesystem::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string JsonText::Format(const ordered_json& value) {
    std::string out;
    Append(out, value, 0, 0);
    return out + "\n";
}

void JsonText::Append(std::string& out, const ordered_json& value, size_t indent, size_t column) {
    if (!value.is_structured() || value.empty()) {
        out += Inline(value);
        return;
    }
    std::string flat = Inline(value);
    if (column + flat.size() <= kWidth) {
        out += flat;
        return;
    }
    const std::string inner(indent + 2, ' ');
    out += value.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        if (value.is_object()) out += ordered_json(it.key()).dump() + ": ";
        size_t lineStart = out.rfind('\n') + 1;
        Append(out, *it, indent + 2, out.size() - lineStart);
    }
    out += "\n" + std::string(indent, ' ') + (value.is_object() ? "}" : "]");
}

std::string JsonText::Inline(const ordered_json& value) {
    if (!value.is_structured()) return value.dump();
    std::string out = value.is_object() ? "{" : "[";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        if (value.is_object()) out += ordered_json(it.key()).dump() + ": ";
        out += Inline(*it);
    }
    return out + (value.is_object() ? "}" : "]");
}

void JsonText::WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path directory = file.parent_path().empty() ? "." : file.parent_path();
    std::string temp = (directory / ("." + file.filename().string() + ".XXXXXX")).string();
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot write next to " + file.string() + ": " + ErrnoText());
    auto fail = [&](const std::string& what) {
        std::string why = ErrnoText();
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw std::runtime_error("cannot write " + file.string() + ": " + what + " (" + why + ")");
    };
    // The new file keeps the old one's permissions (a fresh temporary is private).
    struct stat old {};
    mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0) fail("cannot set its permissions");
    if (!WriteAll(fd, text)) fail("cannot write the temporary file");
    if (::fsync(fd) != 0) fail("cannot flush the temporary file");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) fail("cannot close the temporary file");
    if (std::rename(temp.c_str(), file.c_str()) != 0) fail("cannot replace the file");
    SyncDirectory(directory);
}

}  // namespace content
