#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// The persistent map from text keys to 32-bit signed integers that holds
/// everything the game remembers between launches.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    bool HasKey(const std::string& key) const { return _values.count(key) > 0; }
    /// The stored value; 0 when the key is absent.
    int32_t GetInt(const std::string& key) const;
    /// Stores the value in memory at once; the store persists it soon after.
    void SetInt(const std::string& key, int32_t value);
    /// Forgets every value, and what the store keeps of them: the player asked.
    void DeleteAll();
    /// Flushes pending values to persistent storage.
    virtual void Save() {}
    /// Called once per frame with the game time, so a store can save soon after a change.
    virtual void Tick(double /*now*/) {}

    /// What the device asks for under `key` where the player never chose (the
    /// browser's reduced-motion preference): read in place of an absent key,
    /// kept in memory only, never saved, and outlasting DeleteAll.
    void Suggest(const std::string& key, int32_t value) { _suggestions[key] = value; }
    /// The device's suggestion for `key`, if it made one.
    std::optional<int32_t> Suggestion(const std::string& key) const;

    const std::map<std::string, int32_t>& values() const { return _values; }
    int saves() const { return _saves; }

protected:
    virtual void Changed() {}
    /// Called by DeleteAll after the values are gone.
    virtual void Cleared() {}
    std::map<std::string, int32_t> _values;
    int _saves = 0;

private:
    std::map<std::string, int32_t> _suggestions;
};

/// A store that keeps its values in memory only (tests, benchmarks).
class MemorySettingsStore : public SettingsStore {
public:
    void Save() override { ++_saves; }
};

}  // namespace platform
