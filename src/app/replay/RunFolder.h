#pragma once
#include <filesystem>

#include "platform/store/KeyValueStorage.h"

namespace app::replay {

/// The kept runs' folder on the desktop (<save-dir>/runs): a text a file, named
/// after its key (the shelf's own names, never anything from outside), each
/// replaced whole like the settings file (a temporary file, synced, renamed).
/// The game holds the save folder's lock while it writes here.
class RunFolder : public platform::KeyValueStorage {
public:
    /// A temporary file a killed game left in the folder is removed.
    explicit RunFolder(std::filesystem::path folder);

    std::optional<std::string> Get(const std::string& key) override;
    bool Set(const std::string& key, const std::string& text) override;
    void Remove(const std::string& key) override;

    const std::filesystem::path& folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

}  // namespace app::replay
