/*
 * Parses an authoring command line in two stages. The option table fills the command and records
 * which options were given, while a callback takes the bare word as the command's name; then the
 * given options are checked against what that command needs and takes. The command table also
 * feeds the help text and the error messages, so a new entry there shows up in both. Errors come
 * back as one line of text, and printing is left to the caller.
 */
#include "app/author/AuthorCommand.h"

#include <cmath>
#include <set>

#include "app/OptionTable.h"

namespace app {

namespace {

using Kind = AuthorCommand::Kind;

/// One command: its name, the options it takes (those it needs first) and its help.
struct CommandSpec {
    const char* name;
    Kind kind;
    std::vector<std::string> needs;
    std::vector<std::string> takes;
    const char* usage;
    const char* help;
};

// Built on first use and kept until the program ends, so the pointers FindCommand returns stay
// valid. The names in needs and takes are written without dashes and must match those in
// AuthorOptions, because CheckFits compares them as plain text.
const std::vector<CommandSpec>& Commands() {
    static const std::vector<CommandSpec> commands{
        {"list",
         Kind::List,
         {},
         {},
         "list",
         "every level in play order: its platforms and its finish platform"},
        {"make-platform",
         Kind::MakePlatform,
         {"level"},
         {"count", "scale-modify", "range-modify", "seed"},
         "make-platform --level N [--count C] [--scale-modify S] [--range-modify R] [--seed N]",
         "\"Make Platform\": sets the values given on level N, then lays the level out to\n"
         "its platform count (new platforms go 10 to 13 + range-modify ahead, their\n"
         "scale less scale-modify; surplus ones are removed) and gives the last one\n"
         "the finish flag. The same level, values and seed give the same layout"},
        {"delete-all",
         Kind::DeleteAll,
         {"level"},
         {},
         "delete-all --level N",
         "\"DeleteAll\": removes every platform of level N"},
        {"decrease-level",
         Kind::DecreaseLevel,
         {"save-dir"},
         {},
         "decrease-level --save-dir DIR",
         "\"DecreaseLevel\": the saved level in DIR goes back by one, not below 0 (the\n"
         "scene file is not written)"},
        {"activate-current-level",
         Kind::ActivateCurrentLevel,
         {},
         {"save-dir"},
         "activate-current-level [--save-dir DIR]",
         "\"ActivateCurrentLevel\": marks in the scene file the level the saved level\n"
         "in DIR shows as the one active level (without DIR: the first)"},
    };
    return commands;
}

// Each entry's function stores its value and returns an empty string, or returns the words for
// what it expected. It judges the value alone; whether the option suits the command is left to
// CheckFits, since the command's name may come after the option.
const OptionTable<AuthorCommand>& AuthorOptions() {
    static const OptionTable<AuthorCommand> options(
        {
            {"scene", Takes::Value, " FILE",
             "the scene file (default: the game's own, in its data folder)",
             [](AuthorCommand& c, const std::string& v) { return KeepText(v, c.scene, "a file"); }},
            {"level", Takes::Value, " N", "the level, from 1 in play order (as list shows them)",
             [](AuthorCommand& c, const std::string& v) {
                 // The lower bound of 1 lets TargetLevel subtract one without going below the
                 // first level. The upper bound has to wait until the scene is loaded.
                 return KeepWholeNumber(v, c.level, "a level number, 1 or more", 1);
             }},
            {"count", Takes::Value, " C",
             "sets the level's platformCount: how many platforms it should have",
             [](AuthorCommand& c, const std::string& v) {
                 return KeepWholeNumber(v, c.count, "a whole number of platforms, 0 or more", 0);
             }},
            {"scale-modify", Takes::Value, " S",
             "sets the level's scaleModify: taken off each new platform's scale",
             [](AuthorCommand& c, const std::string& v) {
                 float s = 0.0f;
                 // An infinite or NaN value would carry over into the scale of new platforms, so
                 // it is refused in the same words as text that is no number.
                 if (!ReadNumber(v, s) || !std::isfinite(s)) return std::string("a number");
                 c.scaleModify = s;
                 return std::string();
             }},
            {"range-modify", Takes::Value, " R",
             "sets the level's rangeModify: added to each new platform's gap",
             [](AuthorCommand& c, const std::string& v) {
                 return KeepWholeNumber(v, c.rangeModify, "a whole number");
             }},
            {"seed", Takes::Value, " N", "seed of the layout's random source (default 1)",
             [](AuthorCommand& c, const std::string& v) {
                 return KeepWholeNumber(v, c.seed, "a whole number 0 or more");
             }},
            {"save-dir", Takes::Value, " DIR",
             "the folder of the saved progress (as the game's --save-dir)",
             [](AuthorCommand& c, const std::string& v) {
                 return KeepText(v, c.saveDir, "a directory");
             }},
            {"help", Takes::Nothing, "", "this text",
             [](AuthorCommand& c, const std::string&) {
                 c.help = true;
                 return std::string();
             }},
        },
        {" (see skyputt author --help)", /*onceEach=*/true, /*helpColumn=*/22});
    return options;
}

const CommandSpec* FindCommand(const std::string& name) {
    for (const CommandSpec& command : Commands())
        if (name == command.name) return &command;
    return nullptr;
}

std::string CommandNames() {
    std::string names;
    for (const CommandSpec& command : Commands())
        names += (names.empty() ? "" : ", ") + std::string(command.name);
    return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

/// What is wrong with the options given for this command, or "".
std::string CheckFits(const CommandSpec& command, const std::set<std::string>& given) {
    // The scene option goes with every command, so it is left out of both lists. The set is walked
    // in alphabetical order: "list --seed 3 --count 2" is told about --count, though --seed came
    // first.
    for (const std::string& name : given)
        if (name != "scene" && !Contains(command.needs, name) && !Contains(command.takes, name))
            return "--" + name + " does not go with " + command.name +
                   " (see skyputt author --help)";
    // Missing options are looked for last, so "delete-all --count 2" hears that --count does not
    // fit, not that --level is missing.
    for (const std::string& name : command.needs)
        if (!given.count(name)) return std::string(command.name) + " needs --" + name;
    return {};
}

}  // namespace

AuthorParse ParseAuthorCommand(const std::vector<std::string>& args) {
    AuthorParse result;
    const CommandSpec* command = nullptr;
    // The one word that is not an option names the command.
    auto word = [&](const std::string& arg) -> std::string {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. A second bare word, as in "list delete-all", is refused here instead of
        // replacing the first.
        if (command || arg.rfind("-", 0) == 0)
            return "unexpected argument \"" + arg + "\" (see skyputt author --help)";
        command = FindCommand(arg);
        if (!command)
            return "unknown command \"" + arg + "\" (the commands: " + CommandNames() + ")";
        return {};
    };
    // The callback sets the command pointer while Parse runs, so the pointer means something only
    // after this call.
    CommandLineResult parsed = AuthorOptions().Parse(args, result.command, word);
    if (!parsed.ok()) {
        result.error = parsed.error;
        return result;
    }
    // Help is settled before the command is required or checked, so "delete-all --help" works
    // without --level. A bad option value has already been reported by then.
    if (result.command.help) return result;
    if (!command) {
        result.error = "expected a command: " + CommandNames() + " (see skyputt author --help)";
        return result;
    }
    result.command.kind = command->kind;
    std::set<std::string> given(parsed.given.begin(), parsed.given.end());
    given.erase("help");
    // An empty result is what lets AuthorTool read the level or the save folder without a test:
    // the commands that use them unconditionally list them as needed.
    result.error = CheckFits(*command, given);
    return result;
}

std::string AuthorHelpText() {
    std::string text =
        "usage: skyputt author [--scene FILE] <command> [options]\n"
        "Edits the story levels of a scene with the game's own authoring commands. The\n"
        "whole scene is loaded, parts included; the command runs on the live levels, and\n"
        "the levels are written back as prefab instances of their platform template into\n"
        "the file that holds them (the scene file, or its part with the LevelManager).\n"
        "Nothing else in that file changes, and it is replaced in one step.\n\n"
        "commands:\n";
    for (const CommandSpec& command : Commands()) {
        text += "  " + std::string(command.usage) + "\n";
        std::string help = command.help;
        // Each line of the help gets the same indent. On the last line end is the text's size, so
        // start moves one past it and the loop stops.
        for (size_t start = 0; start < help.size();) {
            size_t end = help.find('\n', start);
            if (end == std::string::npos) end = help.size();
            text += "      " + help.substr(start, end - start) + "\n";
            start = end + 1;
        }
    }
    text += "\noptions:\n";
    text += AuthorOptions().HelpLines();
    text +=
        "\nExit codes: 0 done; 1 a failure while running the command or writing;\n"
        "2 a bad command line, a level out of range or a scene that does not load\n"
        "(then no file is changed).\n";
    return text;
}

}  // namespace app
