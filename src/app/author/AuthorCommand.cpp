#include "app/author/AuthorCommand.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <set>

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

/// One option; the handler keeps the value or says what was expected.
struct OptionSpec {
    const char* name;
    const char* argument;
    const char* help;
    std::function<std::string(AuthorCommand&, const std::string&)> apply;
};

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty() || text[0] == '+') return false;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end;
}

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
         "\"DecreaseLevel\": the saved level in DIR goes back by one (the scene file\n"
         "is not written)"},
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

std::string WholeNumber(const std::string& v, int min, std::optional<int>& out, const char* what) {
    int n = 0;
    if (!ParseNumber(v, n) || n < min) return what;
    out = n;
    return {};
}

const std::vector<OptionSpec>& Options() {
    static const std::vector<OptionSpec> options{
        {"scene", " FILE", "the scene file (default: the game's own assets/scene.json)",
         [](AuthorCommand& c, const std::string& v) {
             if (v.empty()) return std::string("a file");
             c.scene = v;
             return std::string();
         }},
        {"level", " N", "the level, from 1 in play order (as list shows them)",
         [](AuthorCommand& c, const std::string& v) {
             return WholeNumber(v, 1, c.level, "a level number, 1 or more");
         }},
        {"count", " C", "sets the level's platformCount: how many platforms it should have",
         [](AuthorCommand& c, const std::string& v) {
             return WholeNumber(v, 0, c.count, "a whole number of platforms, 0 or more");
         }},
        {"scale-modify", " S", "sets the level's scaleModify: taken off each new platform's scale",
         [](AuthorCommand& c, const std::string& v) {
             float s = 0.0f;
             if (!ParseNumber(v, s) || !std::isfinite(s)) return std::string("a number");
             c.scaleModify = s;
             return std::string();
         }},
        {"range-modify", " R", "sets the level's rangeModify: added to each new platform's gap",
         [](AuthorCommand& c, const std::string& v) {
             int r = 0;
             if (!ParseNumber(v, r)) return std::string("a whole number");
             c.rangeModify = r;
             return std::string();
         }},
        {"seed", " N", "seed of the layout's random source (default 1)",
         [](AuthorCommand& c, const std::string& v) {
             uint64_t n = 0;
             if (!ParseNumber(v, n)) return std::string("a whole number 0 or more");
             c.seed = n;
             return std::string();
         }},
        {"save-dir", " DIR", "the folder of the saved progress (as the game's --save-dir)",
         [](AuthorCommand& c, const std::string& v) {
             if (v.empty()) return std::string("a directory");
             c.saveDir = v;
             return std::string();
         }},
        {"help", "", "this text",
         [](AuthorCommand& c, const std::string&) {
             c.help = true;
             return std::string();
         }},
    };
    return options;
}

const OptionSpec* FindOption(const std::string& name) {
    for (const OptionSpec& option : Options())
        if (name == option.name) return &option;
    return nullptr;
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
    for (const std::string& name : given)
        if (name != "scene" && !Contains(command.needs, name) && !Contains(command.takes, name))
            return "--" + name + " does not go with " + command.name +
                   " (see skyputt author --help)";
    for (const std::string& name : command.needs)
        if (!given.count(name)) return std::string(command.name) + " needs --" + name;
    return {};
}

}  // namespace

AuthorParse ParseAuthorCommand(const std::vector<std::string>& args) {
    AuthorParse result;
    const CommandSpec* command = nullptr;
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
            if (command || arg.rfind("-", 0) == 0) {
                result.error = "unexpected argument \"" + arg + "\" (see skyputt author --help)";
                return result;
            }
            command = FindCommand(arg);
            if (!command) {
                result.error =
                    "unknown command \"" + arg + "\" (the commands: " + CommandNames() + ")";
                return result;
            }
            continue;
        }
        auto eq = arg.find('=');
        std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
        const OptionSpec* option = FindOption(name);
        if (!option) {
            result.error = "unknown option --" + name + " (see skyputt author --help)";
            return result;
        }
        if (!given.insert(name).second) {
            result.error = "--" + name + " is given twice";
            return result;
        }
        bool takesValue = option->argument[0] != '\0';
        std::string value;
        if (eq != std::string::npos) {
            if (!takesValue) {
                result.error = "--" + name + " takes no value";
                return result;
            }
            value = arg.substr(eq + 1);
        } else if (takesValue) {
            if (i + 1 >= args.size()) {
                result.error =
                    "--" + name + " needs a value (" + std::string(option->argument + 1) + ")";
                return result;
            }
            value = args[++i];
        }
        if (std::string wrong = option->apply(result.command, value); !wrong.empty()) {
            result.error = "--" + name + ": expected " + wrong + ", got \"" + value + "\"";
            return result;
        }
    }
    if (result.command.help) return result;
    if (!command) {
        result.error = "expected a command: " + CommandNames() + " (see skyputt author --help)";
        return result;
    }
    result.command.kind = command->kind;
    given.erase("help");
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
        for (size_t start = 0; start < help.size();) {
            size_t end = help.find('\n', start);
            if (end == std::string::npos) end = help.size();
            text += "      " + help.substr(start, end - start) + "\n";
            start = end + 1;
        }
    }
    text += "\noptions:\n";
    for (const OptionSpec& option : Options()) {
        std::string left = std::string("  --") + option.name + option.argument;
        constexpr size_t kColumn = 22;
        left += left.size() < kColumn ? std::string(kColumn - left.size(), ' ') : "  ";
        text += left + option.help + "\n";
    }
    text +=
        "\nExit codes: 0 done; 1 a failure while running the command or writing;\n"
        "2 a bad command line, a level out of range or a scene that does not load\n"
        "(then no file is changed).\n";
    return text;
}

}  // namespace app
