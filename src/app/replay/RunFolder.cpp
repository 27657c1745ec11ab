#include "app/replay/RunFolder.h"

#include <system_error>

#include "platform/core/FileText.h"
#include "platform/store/AtomicFile.h"

namespace app::replay {

namespace {

/// A kept run's text is a link's length at most; the index is far smaller.
constexpr size_t kMaxText = 1u << 20;

}  // namespace

RunFolder::RunFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        std::error_code ignored;
        if (entry.path().extension() == ".tmp") std::filesystem::remove(entry.path(), ignored);
    }
}

std::optional<std::string> RunFolder::Get(const std::string& key) {
    platform::FileText file = platform::ReadFileText(_folder / key, kMaxText);
    return file.text;
}

bool RunFolder::Set(const std::string& key, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) return false;
    return !platform::ReplaceFileAtomically(_folder / key, _folder / (key + ".tmp"), text);
}

void RunFolder::Remove(const std::string& key) {
    std::error_code error;
    std::filesystem::remove(_folder / key, error);
}

}  // namespace app::replay
