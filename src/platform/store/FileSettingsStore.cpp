#include "platform/store/FileSettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/SettingsText.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "settings.json";
constexpr const char* kTempName = "settings.json.tmp";
constexpr const char* kAsidePrefix = "settings.json.unreadable-";

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path directory, Log& log)
    : _directory(std::move(directory)), _file(_directory / kFileName), _log(log) {
    Load();
}

FileSettingsStore::~FileSettingsStore() {
    Save();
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
    if (auto why = settings_text::Parse(text.str(), _values)) SetAside(*why);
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
    std::string text = settings_text::Format(_values);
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
