#pragma once
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace content {

/// Values by the address of what a build made (its objects, its components):
/// added as the build goes, sorted once, then looked up. Cheaper than a hash
/// map for the thousands of entries one recording fills and drops at once.
template <class Key, class Value>
class AddressIndex {
public:
    void Reserve(size_t count) { _entries.reserve(count); }
    void Add(const Key* key, Value value) {
        _sorted = _sorted && (_entries.empty() || _entries.back().first < key);
        _entries.emplace_back(key, std::move(value));
    }
    /// The value added for `key`; throws std::out_of_range when there is none.
    const Value& At(const Key* key) {
        if (!_sorted) {
            std::sort(_entries.begin(), _entries.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            _sorted = true;
        }
        auto it = std::lower_bound(_entries.begin(), _entries.end(), key,
                                   [](const auto& entry, const Key* k) { return entry.first < k; });
        if (it == _entries.end() || it->first != key) throw std::out_of_range("AddressIndex::At");
        return it->second;
    }

private:
    std::vector<std::pair<const Key*, Value>> _entries;
    bool _sorted = true;
};

}  // namespace content
