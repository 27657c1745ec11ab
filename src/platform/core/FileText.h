#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// What reading a whole file as text gave: the text, or why there is none.
struct FileText {
    std::optional<std::string> text;
    /// Why there is no text, said to follow the file's name: "is a directory",
    /// "is larger than 1048576 bytes", "cannot be opened (Permission denied)".
    std::string problem;
    /// The file, or a folder on its way, is not there (nothing else went wrong).
    bool missing = false;
    /// Why it could not be opened, as the system says it, when that was the fault.
    std::string openError;

    /// The fault as a message says it after "cannot read the file: ".
    std::string Why() const { return openError.empty() ? "it " + problem : openError; }
};

/// Reads a regular file whole, and no more than `limit` bytes of it: a link to
/// /dev/zero, a pipe or a file grown without end must not fill the memory, and a
/// directory, device or socket is no file to read. A pipe's opening never waits
/// for a writer.
FileText ReadFileText(const std::filesystem::path& file, std::size_t limit);

/// A limit for the game's own text files (a scene, its parts, a level, an input
/// script): far above any real one, far below what would exhaust the memory.
inline constexpr std::size_t kMaxDocumentBytes = 64u << 20;

}  // namespace platform
