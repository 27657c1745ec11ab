#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/SaveFolderLock.h"
#include "app/author/AuthorTool.h"
#include "content/LoadError.h"
#include "content/SceneLoader.h"
#include "entries/FuzzEntries.h"
#include "entries/ScratchFolder.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/store/SettingsStore.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

/// The first bytes of an input pick the command and its values.
constexpr size_t kHeader = 6;

/// The command line the header asks for: every command, with levels in and
/// out of range, negative and zero counts, and options left out.
std::vector<std::string> Arguments(const uint8_t* header, const fs::path& folder) {
    static const char* const kCommands[] = {"list", "make-platform", "delete-all", "decrease-level",
                                            "activate-current-level"};
    // The remainder maps any byte to a command: 6 picks index 1, make-platform.
    std::vector<std::string> args{kCommands[header[0] % 5], "--scene",
                                  (folder / "scene.json").string()};
    const std::string command = args[0];
    const uint8_t flags = header[5];
    if (command == "make-platform" || command == "delete-all")
        args.insert(args.end(), {"--level", std::to_string(header[1] % 24)});
    if (command == "make-platform") {
        // Bit 0 of the flags adds a count from -4 to 36: a byte of 2 gives -2, one of 40 gives 36.
        if (flags & 1) args.insert(args.end(), {"--count", std::to_string(header[2] % 41 - 4)});
        // The byte is read as signed and divided by 16, so the scale runs from -8 to 7.9375 in
        // steps of 0.0625.
        if (flags & 2)
            args.insert(args.end(),
                        {"--scale-modify", std::to_string(static_cast<int8_t>(header[3]) / 16.0)});
        if (flags & 4)
            args.insert(args.end(),
                        {"--range-modify", std::to_string(static_cast<int8_t>(header[4]))});
        // Shares its byte with --range-modify, there signed and here not: 200 gives a range of -56
        // and a seed of 200.
        if (flags & 8) args.insert(args.end(), {"--seed", std::to_string(header[4])});
    }
    // decrease-level is always given the save folder; activate-current-level gets it only when bit
    // 4 is set, so it is also tried without one.
    if (command == "decrease-level" || (command == "activate-current-level" && (flags & 16)))
        args.insert(args.end(), {"--save-dir", (folder / "save").string()});
    return args;
}

/// Every file under the folder with its text, but the save folder's empty lock
/// file: any run on the folder makes it and none removes it (it holds no data).
std::map<fs::path, std::string> Snapshot(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        if (entry.path().filename() == app::SaveFolderLock::kFileName && entry.file_size() == 0)
            continue;
        files[entry.path()] = ReadWhole(entry.path());
    }
    return files;
}

/// Whether the scene in the folder loads as the game would load it.
std::string LoadFailure(const fs::path& scene) {
    platform::Log log;
    // One above the highest level used here, so expected load errors are not echoed on every
    // input.
    log.SetEchoLevel(static_cast<int>(platform::LogLevel::Error) + 1);
    platform::MemorySettingsStore store;
    platform::Engine engine(store, log);
    try {
        content::SceneLoader::FromFile(scene).LoadInto(engine);
    } catch (const content::LoadError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

void FeedAuthorCommand(const uint8_t* data, size_t size) {
    // Arguments reads all six header bytes without checking, so shorter inputs stop here.
    if (size < kHeader) return;
    const auto& folder = ScratchFolder::Fresh("author");
    std::string_view rest(reinterpret_cast<const char*>(data + kHeader), size - kHeader);
    auto pieces = SplitPieces(rest, 4);
    std::ofstream(folder / "scene.json", std::ios::binary) << pieces[0];
    WriteParts(folder, pieces);
    fs::create_directories(folder / "save");
    // Saved levels run from -2 to 27. The byte is also the one behind --count, but make-platform
    // is not given the save folder.
    std::ofstream(folder / "save" / "settings.json")
        << "{\"Level\": " << static_cast<int>(data[2] % 30) - 2 << "}\n";

    // The scene loads before the command or the command cannot succeed.
    const bool loadedBefore = LoadFailure(folder / "scene.json").empty();
    const auto before = Snapshot(folder);
    std::vector<std::string> args = Arguments(data, folder);
    std::ostringstream out, err;
    int code = app::RunAuthor(args, out, err);
    if (code != app::kExitOk && code != app::kExitFailure && code != app::kExitUsage)
        throw Finding("author exit code " + std::to_string(code));
    if (code != app::kExitOk) {
        // The snapshot takes in the save folder too, so a failed command may not touch the
        // settings either.
        if (Snapshot(folder) != before) throw Finding("a failed author command changed a file");
        if (err.str().empty()) throw Finding("a failed author command said nothing");
        return;
    }
    if (!loadedBefore) throw Finding("the author succeeded on a scene the game cannot load");
    // list is held to changing nothing even when it succeeds; the other commands may write.
    if (args[0] == "list" && Snapshot(folder) != before) throw Finding("list changed a file");
    // What the author wrote, the game loads.
    if (std::string why = LoadFailure(folder / "scene.json"); !why.empty())
        throw Finding("after " + args[0] + " the scene no longer loads: " + why);
}

}  // namespace fuzz
