#include "app/OptionTable.h"

#include <charconv>
#include <set>

namespace app {

namespace {

// May change `out` even when it returns false: "12x" stores 12, then fails the end check. Callers
// therefore read into a local first. A value too large for T fails through the error code.
template <class T>
bool ReadWhole(const std::string& text, T& out) {
    // from_chars takes no "+" and no spaces; the end check refuses trailing letters.
    if (text.empty() || text[0] == '+') return false;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end;
}

// Leaves the index of the match in `row`; OptionTable builds its shapes in row order, so the same
// index finds the row's `apply`.
const OptionShape* FindShape(const std::vector<OptionShape>& shapes, const std::string& name,
                             size_t& row) {
    for (row = 0; row < shapes.size(); ++row)
        if (name == shapes[row].name) return &shapes[row];
    return nullptr;
}

}  // namespace

bool ReadNumber(const std::string& text, int& out) {
    return ReadWhole(text, out);
}
bool ReadNumber(const std::string& text, int64_t& out) {
    return ReadWhole(text, out);
}
bool ReadNumber(const std::string& text, uint64_t& out) {
    return ReadWhole(text, out);
}
bool ReadNumber(const std::string& text, float& out) {
    return ReadWhole(text, out);
}
bool ReadNumber(const std::string& text, double& out) {
    return ReadWhole(text, out);
}

std::string KeepText(const std::string& text, std::optional<std::string>& out, const char* what) {
    if (text.empty()) return what;
    out = text;
    return {};
}

namespace detail {

CommandLineResult ScanCommandLine(
    const std::vector<std::string>& args, const std::vector<OptionShape>& shapes,
    const CommandLineRules& rules,
    const std::function<std::string(size_t, const std::string&)>& option,
    const std::function<std::string(const std::string&)>& word) {
    CommandLineResult result;
    std::set<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
            result.error = word ? word(arg) : "unexpected argument \"" + arg + "\"" + rules.seeHelp;
            if (!result.ok()) return result;
            continue;
        }
        auto eq = arg.find('=');
        std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
        size_t row = 0;
        const OptionShape* shape = FindShape(shapes, name, row);
        if (!shape) {
            result.error = "unknown option --" + name + rules.seeHelp;
            return result;
        }
        if (rules.onceEach && !seen.insert(name).second) {
            result.error = "--" + name + " is given twice";
            return result;
        }
        std::string value;
        if (eq != std::string::npos) {
            if (shape->takes == Takes::Nothing) {
                result.error = "--" + name + " takes no value";
                return result;
            }
            value = arg.substr(eq + 1);
        } else if (shape->takes == Takes::Value) {
            if (i + 1 >= args.size()) {
                // " N" in the help is "N" here.
                std::string argument = shape->argument;
                if (!argument.empty() && argument[0] == ' ') argument.erase(0, 1);
                result.error = "--" + name + " needs a value (" + argument + ")";
                return result;
            }
            value = args[++i];
        } else if (shape->takes == Takes::OptionalWord && i + 1 < args.size() &&
                   args[i + 1].rfind('-', 0) != 0) {
            value = args[++i];
        }
        if (std::string wrong = option(row, value); !wrong.empty()) {
            result.error = "--" + name + ": expected " + wrong + ", got \"" + value + "\"";
            return result;
        }
        result.given.push_back(name);
    }
    return result;
}

std::string OptionHelpLines(const std::vector<OptionShape>& shapes, size_t column) {
    std::string text;
    for (const OptionShape& shape : shapes) {
        std::string left = std::string("  --") + shape.name + shape.argument;
        // With column 24, "  --seed N" is 10 characters and gets 14 spaces; a left part of 24 or
        // more gets two spaces, so the help text never touches it.
        left += left.size() < column ? std::string(column - left.size(), ' ') : "  ";
        text += left + shape.help + "\n";
    }
    return text;
}

}  // namespace detail

}  // namespace app
