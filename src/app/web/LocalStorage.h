#pragma once
#include "platform/store/KeyValueStorage.h"

namespace app {

/// The page's local storage (window.localStorage), which keeps its texts for
/// the site between visits and writes each one at once, so a save made just
/// before the tab closes is there on the next visit. A browser that blocks it
/// reads as empty and refuses every write.
class LocalStorage : public platform::KeyValueStorage {
public:
    /// Whether the page may use local storage at all.
    static bool Available();
    std::optional<std::string> Get(const std::string& key) override;
    bool Set(const std::string& key, const std::string& text) override;
    void Remove(const std::string& key) override;
    bool Copy(const std::string& from, const std::string& to, size_t head = kWhole) override;
};

}  // namespace app
