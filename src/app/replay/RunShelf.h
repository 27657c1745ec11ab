#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/Run.h"
#include "platform/store/KeyValueStorage.h"

namespace platform {
class Log;
}  // namespace platform

namespace app::replay {

/// The player's best runs, kept between launches: the endless best, each story
/// level's best and each day's best, a run a slot, the one with more points
/// kept. The runs together stay under a bound; when it is reached, or the
/// storage says it is full, the runs kept longest go first. Only the runs'
/// own keys are ever written or removed: the save beside them is never touched.
class RunShelf {
public:
    /// Every key is `prefix` and a slot's name. `mayWrite` says whether this
    /// game may write now (in a browser, only the tab that holds the save).
    RunShelf(std::unique_ptr<platform::KeyValueStorage> storage, std::string prefix,
             platform::Log& log, std::function<bool()> mayWrite = {});

    /// All runs kept together stay under this many characters.
    static constexpr size_t kMaxTotal = 256 * 1024;

    /// Keeps the run when it beats its slot's run (or the slot is empty).
    /// Returns whether it was kept.
    bool Offer(const RecordedRun& run);
    /// The run kept in a slot, if any.
    std::optional<RecordedRun> Kept(const std::string& slot);
    /// The slot a run belongs to: "endless", "story-<level>" or "daily-<day>".
    static std::string SlotOf(const RecordedRun& run);

    struct Entry {
        uint64_t order = 0;  ///< when it was kept, counting up
        std::string slot;
        size_t size = 0;
        int32_t points = 0;
    };
    /// The kept runs, oldest first.
    const std::vector<Entry>& entries() const { return _entries; }

private:
    void ReadIndex();
    bool WriteIndex();
    bool EvictOldestBut(const std::string& slot);
    size_t Total() const;
    std::string Key(const std::string& name) const { return _prefix + name; }

    std::unique_ptr<platform::KeyValueStorage> _storage;
    std::string _prefix;
    platform::Log& _log;
    std::function<bool()> _mayWrite;
    std::vector<Entry> _entries;
    uint64_t _nextOrder = 1;
};

}  // namespace app::replay
