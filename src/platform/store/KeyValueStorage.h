#pragma once
#include <cstddef>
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
    /// Copies the text under `from` to `to` as it is stored, or only its first
    /// `head` characters; false when there is none or the storage refuses. A
    /// browser copies inside the page, so no character is changed on the way.
    virtual bool Copy(const std::string& from, const std::string& to, size_t head = kWhole) {
        std::optional<std::string> text = Get(from);
        return text && Set(to, head == kWhole ? *text : text->substr(0, head));
    }
    static constexpr size_t kWhole = static_cast<size_t>(-1);
};

}  // namespace platform
