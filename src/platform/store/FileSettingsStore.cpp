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
    if (!_dirty) return;
    _lastSaveOk = Write();
    if (!_lastSaveOk) return;
    _dirty = false;
    _saveAt.reset();
    ++_saves;
}

void FileSettingsStore::Tick(double now) {
    if (!_dirty) return;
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
    if (auto why = Parse(text.str())) {
        _values.clear();
        SetAside(*why);
    }
}

std::optional<std::string> FileSettingsStore::Parse(const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return "it is not valid JSON";
    if (!doc.is_object()) return "it is not a JSON object";
    std::map<std::string, int32_t> values;
    for (const auto& [key, value] : doc.items()) {
        if (!IsInt32(value)) return "the value of \"" + key + "\" is not a 32-bit integer";
        values[key] = value.get<int32_t>();
    }
    _values = std::move(values);
    return std::nullopt;
}

void FileSettingsStore::SetAside(const std::string& why) {
    std::error_code ec;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = _directory / (kAsidePrefix + std::to_string(n));
        if (!fs::exists(aside, ec) && !ec) break;
    }
    fs::rename(_file, aside, ec);
    std::string head = "Settings file " + _file.string() + " cannot be read (" + why + ")";
    if (ec)
        _log.Warning(head + " and could not be kept aside (" + ec.message() +
                     "); starting from defaults");
    else
        _log.Warning(head + "; kept as " + aside.filename().string() + ", starting from defaults");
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
