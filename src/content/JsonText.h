#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace content {

/// Scene files as the authoring commands write them: two-space indents, and any
/// value that fits on its line (a vector, a material, a platform) kept on one.
class JsonText {
public:
    /// The widest line a value is kept on one line for.
    static constexpr size_t kWidth = 140;

    /// The text of a whole file, ending in a newline.
    static std::string Format(const nlohmann::ordered_json& value);
    /// Replaces `file` with `text` through a temporary file in the same folder,
    /// flushed to disk and renamed over it, so the file is always either the old
    /// one or the new one. Keeps the file's permissions. Throws std::runtime_error.
    static void WriteAtomically(const std::filesystem::path& file, const std::string& text);

private:
    static void Append(std::string& out, const nlohmann::ordered_json& value, size_t indent,
                       size_t column);
    static std::string Inline(const nlohmann::ordered_json& value);
};

}  // namespace content
