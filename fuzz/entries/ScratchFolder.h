#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// A private folder under the temporary directory, made once per process and
/// emptied for every input, so one input's files never leak into the next.
class ScratchFolder {
public:
    /// The folder for `purpose` ("scene", "settings" ...), emptied.
    static const std::filesystem::path& Fresh(const std::string& purpose);
};

/// Splits the input at NUL bytes (JSON text never holds one): at most `most` pieces,
/// the last one keeping any further NULs.
std::vector<std::string> SplitPieces(std::string_view input, size_t most);
/// Writes the pieces after the first as part1.json, part2.json ... into `folder`.
void WriteParts(const std::filesystem::path& folder, const std::vector<std::string>& pieces);
/// The whole text of a file ("" when it cannot be read).
std::string ReadWhole(const std::filesystem::path& file);

}  // namespace fuzz
