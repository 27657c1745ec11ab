/*
 * Writes the input as a settings file, opens a store on it, saves one more value and opens a
 * second store on the result. The first store must stay writable and log no errors, and a file it
 * sets aside must be kept unchanged. The second must load the same values plus the added one, with
 * no warning or error.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "entries/FuzzEntries.h"
#include "entries/ScratchFolder.h"
#include "platform/core/Log.h"
#include "platform/store/FileSettingsStore.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

/// A fresh log that keeps its lines to itself.
std::unique_ptr<platform::Log> QuietLog() {
    auto log = std::make_unique<platform::Log>();
    // The echo threshold sits one above Error, so error lines are not echoed either, while the
    // checks can still count them.
    log->SetEchoLevel(static_cast<int>(platform::LogLevel::Error) + 1);
    return log;
}

}  // namespace

void FeedSettingsFile(const uint8_t* data, size_t size) {
    std::string original(reinterpret_cast<const char*>(data), size);
    const auto& folder = ScratchFolder::Fresh("settings");
    const fs::path file = folder / "settings.json";
    std::ofstream(file, std::ios::binary) << original;

    std::map<std::string, int32_t> loaded;
    {
        // This block ends the first store before the second opens the same folder; declared after
        // its log, the store is also destroyed before it.
        auto log = QuietLog();
        platform::FileSettingsStore store(folder, *log);
        if (!store.writable()) throw Finding("a readable folder left the store unable to save");
        if (log->Count(platform::LogLevel::Error) != 0) throw Finding("an error line at load");
        loaded = store.values();
        // Whatever was set aside is the file byte for byte.
        fs::path aside = folder / "settings.json.unreadable-1";
        if (fs::exists(aside) && ReadWhole(aside) != original)
            throw Finding("the set-aside copy differs from the file");
        if (!fs::exists(aside) && log->Count(platform::LogLevel::Warning) != 0)
            throw Finding("a warning at load but no copy kept aside");
        store.SetInt("FuzzProbe", 1);
    }
    if (fs::exists(folder / "settings.json.tmp")) throw Finding("a temporary file was left");
    // What the store wrote reads back whole, without a word, to the same values.
    auto log = QuietLog();
    platform::FileSettingsStore again(folder, *log);
    // The copy was taken before SetInt, so the probe is added here; this also replaces any
    // FuzzProbe value the input itself held.
    loaded["FuzzProbe"] = 1;
    if (log->Count(platform::LogLevel::Warning) + log->Count(platform::LogLevel::Error) != 0)
        throw Finding("the store's own file did not read back cleanly: " +
                      log->Entries().front().text);
    if (again.values() != loaded) throw Finding("the values changed on the way through the file");
}

}  // namespace fuzz
