#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

/// No folder with the game's data was found; the message names where it looked.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The faces of the game's font, as the data folder holds them.
enum class FontWeight { Regular, Bold };

/// The folder the game reads its data from (the scene, the advert unit
/// identifiers, the fonts). It is found from the program's own place, so an
/// installed, copied or moved program runs: the folder SKYPUTT_DATA_DIR names,
/// else share/skyputt beside the program (a build tree copies its data there),
/// else ../share/skyputt (an installed <prefix>/bin/skyputt). The browser's page
/// packs it at /assets. --scene and the author tool's --scene still name a file
/// of their own.
class DataFolder {
public:
    static constexpr const char* kEnvironment = "SKYPUTT_DATA_DIR";
    /// The file that tells a data folder: the one scene.
    static constexpr const char* kMarker = "scene.json";

    /// The folder this run reads; throws DataFolderError when none is found.
    static std::filesystem::path Path();
    /// A file in it, by its name there ("adverts.json").
    static std::filesystem::path File(const std::string& name);
    /// The one place the window's fonts are read from: fonts/DejaVuSans.ttf and
    /// fonts/DejaVuSans-Bold.ttf in the data folder.
    static std::filesystem::path FontFile(FontWeight weight);

    /// The search itself: a folder `named` by the environment is taken as it is;
    /// else the first of Candidates(programFolder) that holds the scene.
    static std::filesystem::path Find(const std::optional<std::filesystem::path>& named,
                                      const std::filesystem::path& programFolder);
    /// Where a program in `programFolder` looks, in order.
    static std::vector<std::filesystem::path> Candidates(
        const std::filesystem::path& programFolder);
    /// The folder of the running program's file (links resolved); empty where
    /// the system does not say.
    static std::filesystem::path ProgramFolder();
};

}  // namespace app
