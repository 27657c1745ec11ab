#pragma once
#include <optional>

#include "platform/store/SettingsStore.h"

namespace platform {

/// A store that persists somewhere slow or fallible: changes collect in memory
/// and are written a moment after the first one (so a burst of changes is one
/// write), and a failed write is tried again later with nothing lost.
class DelayedSaveStore : public SettingsStore {
public:
    /// How long after the first unsaved change Tick saves, in seconds of game time.
    static constexpr double kSaveDelay = 0.5;
    /// How long Tick waits before trying again after a failed save.
    static constexpr double kRetryDelay = 5.0;

    /// Writes the values now if any changed since the last good save.
    void Save() override;
    /// Saves once kSaveDelay has passed since a change was first seen.
    void Tick(double now) override;

    /// Whether the last attempt to write succeeded (true before any attempt).
    bool lastSaveOk() const { return _lastSaveOk; }
    /// Whether some change has not been written yet.
    bool dirty() const { return _dirty; }
    /// False once the store may not write (what it would replace could not be
    /// kept aside): its values then last for this run only.
    bool writable() const { return _writable; }

protected:
    void Changed() override { _dirty = true; }
    /// Writes every value; false (logged by the store) on failure.
    virtual bool Write() = 0;
    /// From now on nothing is written.
    void StopWriting() { _writable = false; }
    /// Writing again: what the store would have written over is gone.
    void ResumeWriting() { _writable = true; }

private:
    bool _dirty = false;
    bool _lastSaveOk = true;
    bool _writable = true;
    std::optional<double> _saveAt;  // game time of the next save Tick makes
};

}  // namespace platform
