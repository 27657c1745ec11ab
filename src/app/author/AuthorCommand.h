#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The command line of `skyputt author`, parsed.
struct AuthorCommand {
    /// The authoring commands, by the names the level designer knows them.
    enum class Kind { List, MakePlatform, DeleteAll, DecreaseLevel, ActivateCurrentLevel };
    /// The layout's seed when --seed is not given, so a layout can always be made again.
    static constexpr uint64_t kDefaultSeed = 1;

    Kind kind = Kind::List;
    std::optional<std::string> scene;  ///< default: the game's own scene
    std::optional<int> level;          ///< from 1, in play order
    std::optional<int> count;
    std::optional<float> scaleModify;
    std::optional<int> rangeModify;
    uint64_t seed = kDefaultSeed;
    std::optional<std::string> saveDir;
    bool help = false;
};

/// What parsing gave: the command, or one line saying what is wrong.
struct AuthorParse {
    AuthorCommand command;
    std::string error;  ///< empty when the command line is good
    bool ok() const { return error.empty(); }
};

/// Parses the arguments after "author". Values go as "--opt value" or "--opt=value";
/// an option that does not go with the command, or is given twice, is an error.
AuthorParse ParseAuthorCommand(const std::vector<std::string>& args);
/// The text of `skyputt author --help`.
std::string AuthorHelpText();

}  // namespace app
