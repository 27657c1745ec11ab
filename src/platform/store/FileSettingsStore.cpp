#include "platform/store/FileSettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/AtomicFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "settings.json";
constexpr const char* kTempName = "settings.json.tmp";
constexpr const char* kAsidePrefix = "settings.json.unreadable-";

bool IsInt32(const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;  // neither fractions nor booleans
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    auto n = v.get<int64_t>();
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

/// A key as JSON text: quoted, with control characters escaped, so a key from
/// a damaged file cannot break the log line it is named in.
std::string Quoted(const std::string& key) {
    return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path directory, Log& log)
    : _directory(std::move(directory)), _file(_directory / kFileName), _log(log) {
    Load();
}

FileSettingsStore::~FileSettingsStore() {
    Save();
}

void FileSettingsStore::Changed() {
    _dirty = true;
}

void FileSettingsStore::Save() {
    if (!_dirty || !_writable) return;
    _lastSaveOk = Write();
    if (!_lastSaveOk) return;
    _dirty = false;
    _saveAt.reset();
    ++_saves;
}

void FileSettingsStore::Tick(double now) {
    if (!_dirty || !_writable) return;
    // The first tick after a change starts the wait; the frame's own change
    // happened in this same frame, so the wait counts from now.
    if (!_saveAt) {
        _saveAt = now + kSaveDelay;
        return;
    }
    if (now + 1e-9 < *_saveAt) return;
    Save();
    if (!_lastSaveOk) _saveAt = now + kRetryDelay;
}

// ---- loading --------------------------------------------------------------

void FileSettingsStore::Load() {
    std::error_code ec;
    // A temporary file left by a save that was cut short never holds the truth:
    // the rename that would have made it so did not happen.
    fs::remove(_directory / kTempName, ec);
    if (!fs::exists(_file, ec)) return;
    std::ifstream in(_file, std::ios::binary);
    if (!in.is_open()) {
        SetAside("it cannot be opened");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    Parsed parsed = Parse(text.str());
    if (parsed.unreadable) {
        _values.clear();
        SetAside(*parsed.unreadable);
    } else if (!parsed.dropped.empty()) {
        KeepCopyAndDrop(text.str(), parsed.dropped);
    }
}

FileSettingsStore::Parsed FileSettingsStore::Parse(const std::string& text) {
    Parsed parsed;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        parsed.unreadable = "it is not valid JSON";
        return parsed;
    }
    if (!doc.is_object()) {
        parsed.unreadable = "it is not a JSON object";
        return parsed;
    }
    // One bad value loses that value only: the player's level, coins and
    // unlocks in the other keys still count.
    for (const auto& [key, value] : doc.items()) {
        if (IsInt32(value))
            _values[key] = value.get<int32_t>();
        else
            parsed.dropped.push_back(Quoted(key));
    }
    return parsed;
}

std::optional<fs::path> FileSettingsStore::FreeAsideName(const std::string& head) {
    std::error_code ec;
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        fs::path aside = _directory / (kAsidePrefix + std::to_string(n));
        bool taken = fs::exists(aside, ec);
        // A folder that cannot be read answers no name at all: give up at once
        // instead of asking again for ever.
        if (ec) {
            CannotKeepAside(head, "the folder cannot be read: " + ec.message());
            return std::nullopt;
        }
        if (!taken) return aside;
    }
    CannotKeepAside(head, "all " + std::to_string(kMaxAsideNames) + " names for it are taken");
    return std::nullopt;
}

void FileSettingsStore::CannotKeepAside(const std::string& head, const std::string& why) {
    _writable = false;
    _log.Error(head + " and cannot be kept aside (" + why +
               "); the file is left as it is and this run's progress is kept in memory only");
}

void FileSettingsStore::SetAside(const std::string& why) {
    std::string head = "Settings file " + _file.string() + " cannot be read (" + why + ")";
    auto aside = FreeAsideName(head);
    if (!aside) return;
    std::error_code ec;
    fs::rename(_file, *aside, ec);
    if (ec) {
        CannotKeepAside(head, ec.message());
        return;
    }
    _log.Warning(head + "; kept as " + aside->filename().string() + ", starting from defaults");
}

void FileSettingsStore::KeepCopyAndDrop(const std::string& text,
                                        const std::vector<std::string>& dropped) {
    std::string head = "Settings file " + _file.string() + " has values that cannot be read";
    std::string kept;
    if (auto aside = FreeAsideName(head)) {
        // The copy goes through a temporary too: a half-written copy would be
        // no copy at all. The file itself is replaced only once the copy is whole.
        if (auto failure = ReplaceFileAtomically(*aside, _directory / kTempName, text))
            CannotKeepAside(head, *failure);
        else
            kept = "; the file is kept as " + aside->filename().string();
    }
    for (const auto& key : dropped)
        _log.Warning("Settings file " + _file.string() + ": the value of " + key +
                     " is not a 32-bit integer; dropped it, the other values are loaded" + kept);
    if (!_writable) return;
    // The file on disk now holds the values that read, so the next launch
    // neither drops them again nor keeps another copy.
    _dirty = true;
    Save();
}

// ---- saving ---------------------------------------------------------------

bool FileSettingsStore::Write() {
    std::error_code ec;
    fs::create_directories(_directory, ec);
    if (ec) {
        Fail("cannot make the directory (" + ec.message() + ")");
        return false;
    }
    nlohmann::json doc(_values);
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (auto failure = ReplaceFileAtomically(_file, _directory / kTempName, text)) {
        Fail(*failure);
        return false;
    }
    return true;
}

void FileSettingsStore::Fail(const std::string& what) {
    _log.Error("Settings not saved to " + _file.string() + ": " + what + "; values kept in memory");
}

}  // namespace platform
