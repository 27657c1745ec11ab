#include "app/replay/RunShelf.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "app/replay/Base64Url.h"
#include "app/replay/RunCodec.h"
#include "platform/core/Log.h"

namespace app::replay {

namespace {

constexpr const char* kIndex = "index.txt";
constexpr const char* kSuffix = ".run";

/// A slot's name as the shelf makes them: letters, digits and "-" only.
bool SlotName(const std::string& slot) {
    if (slot.empty() || slot.size() > 32) return false;
    return std::all_of(slot.begin(), slot.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

}  // namespace

RunShelf::RunShelf(std::unique_ptr<platform::KeyValueStorage> storage, std::string prefix,
                   platform::Log& log, std::function<bool()> mayWrite)
    : _storage(std::move(storage)),
      _prefix(std::move(prefix)),
      _log(log),
      _mayWrite(std::move(mayWrite)) {
    ReadIndex();
}

std::string RunShelf::SlotOf(const RecordedRun& run) {
    if (run.mode == "story") return "story-" + std::to_string(run.level);
    if (run.mode == "daily") return "daily-" + run.day;
    return "endless";
}

void RunShelf::ReadIndex() {
    // One line a kept run: order, slot, size, points. A line that does not
    // read is left out: its run is then only a file nobody counts, never a fault.
    std::optional<std::string> text = _storage->Get(Key(kIndex));
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        Entry entry;
        if (!(fields >> entry.order >> entry.slot >> entry.size >> entry.points)) continue;
        if (!SlotName(entry.slot) || entry.size > kMaxTotal) continue;
        auto same = [&](const Entry& e) { return e.slot == entry.slot; };
        if (std::any_of(_entries.begin(), _entries.end(), same)) continue;
        _entries.push_back(entry);
        _nextOrder = std::max(_nextOrder, entry.order + 1);
    }
    std::sort(_entries.begin(), _entries.end(),
              [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

bool RunShelf::WriteIndex() {
    std::string text;
    for (const Entry& e : _entries)
        text += std::to_string(e.order) + " " + e.slot + " " + std::to_string(e.size) + " " +
                std::to_string(e.points) + "\n";
    return _storage->Set(Key(kIndex), text);
}

size_t RunShelf::Total() const {
    size_t total = 0;
    for (const Entry& e : _entries) total += e.size;
    return total;
}

bool RunShelf::EvictOldestBut(const std::string& slot) {
    auto oldest = std::find_if(_entries.begin(), _entries.end(),
                               [&](const Entry& e) { return e.slot != slot; });
    if (oldest == _entries.end()) return false;
    _storage->Remove(Key(oldest->slot + kSuffix));
    _entries.erase(oldest);
    return true;
}

bool RunShelf::Offer(const RecordedRun& run) {
    if (_mayWrite && !_mayWrite()) return false;
    const std::string slot = SlotOf(run);
    if (!SlotName(slot)) return false;
    auto kept = std::find_if(_entries.begin(), _entries.end(),
                             [&](const Entry& e) { return e.slot == slot; });
    if (kept != _entries.end() && kept->points >= run.claim.points) return false;
    std::string text;
    try {
        text = Base64Url::Encode(EncodeRun(run));
    } catch (const std::invalid_argument& e) {
        _log.Error(std::string("A run could not be kept: ") + e.what());
        return false;
    }
    if (text.size() > kMaxTotal) return false;
    if (kept != _entries.end()) _entries.erase(kept);
    while (Total() + text.size() > kMaxTotal && EvictOldestBut(slot)) {
    }
    // A storage that is full makes room by the oldest runs, never by the save.
    while (!_storage->Set(Key(slot + kSuffix), text)) {
        if (!EvictOldestBut(slot)) {
            _log.Warning("There is no room left to keep the run of " + slot);
            WriteIndex();
            return false;
        }
    }
    _entries.push_back({_nextOrder++, slot, text.size(), run.claim.points});
    while (!WriteIndex()) {
        if (!EvictOldestBut(slot)) break;
    }
    return true;
}

std::optional<RecordedRun> RunShelf::Kept(const std::string& slot) {
    if (!SlotName(slot)) return std::nullopt;
    std::optional<std::string> text = _storage->Get(Key(slot + kSuffix));
    if (!text) return std::nullopt;
    std::string error;
    return RunFromLink(*text, error);
}

}  // namespace app::replay
