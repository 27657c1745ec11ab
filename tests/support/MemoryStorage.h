#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/store/KeyValueStorage.h"

namespace support {

/// A storage in memory with room for anything, its texts open to the test.
class MemoryStorage : public platform::KeyValueStorage {
public:
    std::optional<std::string> Get(const std::string& key) override {
        auto it = texts.find(key);
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool Set(const std::string& key, const std::string& text) override {
        texts[key] = text;
        return true;
    }
    void Remove(const std::string& key) override { texts.erase(key); }
    std::map<std::string, std::string> texts;
};

}  // namespace support
