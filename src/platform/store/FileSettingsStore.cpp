#include "platform/store/FileSettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/core/FileText.h"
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

FileSettingsStore::FileSettingsStore(fs::path directory, Log& log, ValueRules rules)
    : _directory(std::move(directory)), _file(_directory / kFileName), _log(log), _rules(rules) {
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
    FileText file = ReadFileText(_file, kMaxFileBytes);
    if (file.missing) return;
    if (!file.text) {
        SetAside("it " + file.problem);
        return;
    }
    settings_text::Parsed parsed = settings_text::Parse(*file.text, _values, _rules);
    if (parsed.unreadable) {
        _values.clear();
        SetAside(*parsed.unreadable);
    } else if (!parsed.dropped.empty()) {
        KeepCopyAndDrop(*file.text, parsed.dropped);
    }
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
    StopWriting();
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
                                        const std::vector<settings_text::Dropped>& dropped) {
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
    for (const settings_text::Dropped& value : dropped)
        _log.Warning("Settings file " + _file.string() + ": the value of " + value.key + " " +
                     value.why + "; dropped it, the other values are loaded" + kept);
    if (!writable()) return;
    // The file on disk now holds the values that read, so the next launch
    // neither drops them again nor keeps another copy.
    Changed();
    Save();
}

// ---- saving ---------------------------------------------------------------

void FileSettingsStore::Cleared() {
    if (writable()) return;  // the next save replaces the file as any save does
    std::error_code ec;
    fs::remove(_file, ec);
    if (ec) {
        Fail("cannot remove it (" + ec.message() + ")");
        return;
    }
    ResumeWriting();
}

bool FileSettingsStore::Write() {
    std::error_code ec;
    fs::create_directories(_directory, ec);
    if (ec) {
        Fail("cannot make the directory (" + ec.message() + ")");
        return false;
    }
    if (auto failure =
            ReplaceFileAtomically(_file, _directory / kTempName, settings_text::Format(_values))) {
        Fail(*failure);
        return false;
    }
    return true;
}

void FileSettingsStore::Fail(const std::string& what) {
    _log.Error("Settings not saved to " + _file.string() + ": " + what + "; values kept in memory");
}

}  // namespace platform
