#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Replaces `file` with `text` through the temporary file `temp` (in the same
/// folder): written, flushed to disk, closed, renamed over the file, and the
/// folder synced, so the file is always either the old one or the new one. The
/// new file keeps the old one's permissions (0644 for a new file). Returns what
/// went wrong, or nothing on success; on a failure the temporary file is removed.
std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& file,
                                                 const std::filesystem::path& temp,
                                                 const std::string& text);

}  // namespace platform
