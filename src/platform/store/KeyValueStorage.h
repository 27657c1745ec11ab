#pragma once
#include <optional>
#include <string>

namespace platform {

/// A place that keeps texts under names and keeps them between launches, such
/// as a browser's local storage. Each write replaces one whole text at once.
class KeyValueStorage {
public:
    virtual ~KeyValueStorage() = default;
    /// The text under `key`, or nothing when there is none (or it cannot be read).
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    /// Replaces the text under `key`; false when the storage refuses (full, blocked).
    virtual bool Set(const std::string& key, const std::string& text) = 0;
    virtual void Remove(const std::string& key) = 0;
};

}  // namespace platform
