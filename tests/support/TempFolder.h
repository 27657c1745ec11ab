#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// A fresh, empty folder of the test's own under the temporary folder ($TMPDIR), gone
/// with everything in it when the TempFolder goes: a test leaves nothing behind, and
/// two tests (or two runs of one) never share a folder.
class TempFolder {
public:
    /// `tag` names the folder for a reader (skyputt-<tag>-XXXXXX); any character
    /// that is not a letter, a digit, '-' or '_' (a parameterised case's '/') becomes '-'.
    explicit TempFolder(std::string_view tag = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace support
