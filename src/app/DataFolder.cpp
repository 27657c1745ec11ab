#include "app/DataFolder.h"

#include <cstdlib>
#include <system_error>

// Where an installed program's data lies from its own folder; the build sets
// it from the install folders it was given.
#ifndef SKYPUTT_INSTALLED_DATA
#define SKYPUTT_INSTALLED_DATA "../share/skyputt"
#endif

namespace app {

std::filesystem::path DataFolder::Path() {
#ifdef __EMSCRIPTEN__
    // The page packs it into its file system at /assets; the node program reads
    // the folder its environment names.
    if (const char* value = std::getenv(kEnvironment); value && *value) return value;
    return "/assets";
#else
    std::optional<std::filesystem::path> named;
    if (const char* value = std::getenv(kEnvironment); value && *value) named = value;
    return Find(named, ProgramFolder());
#endif
}

std::filesystem::path DataFolder::File(const std::string& name) {
    return Path() / name;
}

std::filesystem::path DataFolder::FontFile(FontWeight weight) {
    return File(weight == FontWeight::Bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf");
}

std::filesystem::path DataFolder::Find(const std::optional<std::filesystem::path>& named,
                                       const std::filesystem::path& programFolder) {
    // A folder named by hand is what the developer asked for: a scene missing
    // there is reported by the scene's own load, naming the file.
    if (named) return *named;
    const std::vector<std::filesystem::path> candidates = Candidates(programFolder);
    std::string looked;
    for (const std::filesystem::path& folder : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder / kMarker, ec)) return folder;
        looked += (looked.empty() ? "" : ", ") + folder.string();
    }
    if (candidates.empty())
        throw DataFolderError(std::string("the program's own folder is not known: ") +
                              kEnvironment + " must name the game's data folder");
    throw DataFolderError(std::string("no game data (") + kMarker + ") in " + looked + "; " +
                          kEnvironment + " names another folder");
}

std::vector<std::filesystem::path> DataFolder::Candidates(
    const std::filesystem::path& programFolder) {
    if (programFolder.empty()) return {};
    return {programFolder / "share" / "skyputt",
            (programFolder / SKYPUTT_INSTALLED_DATA).lexically_normal()};
}

std::filesystem::path DataFolder::ProgramFolder() {
#ifdef __linux__
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return program.parent_path();
#endif
    return {};
}

}  // namespace app
