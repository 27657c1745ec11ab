#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace app {

/// Whether an option takes a value: never, always ("--opt V" or "--opt=V"), only
/// written as "--opt=V", or maybe ("--opt", "--opt V" when V does not begin with a
/// dash, "--opt=V").
enum class Takes { Nothing, Value, OptionalValue, OptionalWord };

/// One option as the parser and --help see it.
struct OptionShape {
    const char* name;  ///< without the leading "--"
    Takes takes;
    const char* argument;  ///< shown after the name in --help, such as " N" or "[=SKILL]"
    const char* help;
};

/// How a command line reads beyond its options.
struct CommandLineRules {
    const char* seeHelp = " (see --help)";  ///< ends the errors that point at the help
    bool onceEach = false;                  ///< an option given twice is an error
    size_t helpColumn = 24;                 ///< where the help texts start in --help
};

/// What a scan gave: the one-line error (empty when good), and the options met, in order.
struct CommandLineResult {
    std::string error;
    std::vector<std::string> given;
    bool ok() const { return error.empty(); }
};

/// Reads a whole number or a number: the text must be the number and nothing else (no
/// sign "+", no spaces, no trailing letters).
bool ReadNumber(const std::string& text, int& out);
bool ReadNumber(const std::string& text, int64_t& out);
bool ReadNumber(const std::string& text, uint64_t& out);
bool ReadNumber(const std::string& text, float& out);
bool ReadNumber(const std::string& text, double& out);

/// A row's value as a whole number of `out`'s kind, `least` or more, kept in `out`;
/// otherwise `out` stays as it was and the row's error says `what` was expected.
template <class N>
std::string KeepWholeNumber(const std::string& text, N& out, const char* what,
                            std::type_identity_t<N> least = std::numeric_limits<N>::lowest()) {
    static_assert(std::is_integral_v<N>, "a whole number");
    N n = 0;
    if (!ReadNumber(text, n) || n < least) return what;
    out = n;
    return {};
}
template <class N>
std::string KeepWholeNumber(const std::string& text, std::optional<N>& out, const char* what,
                            std::type_identity_t<N> least = std::numeric_limits<N>::lowest()) {
    N n = 0;
    std::string error = KeepWholeNumber(text, n, what, least);
    if (error.empty()) out = n;
    return error;
}
/// A row's value as a text that is not empty (a file, a folder), kept in `out`;
/// otherwise the row's error says `what` was expected.
std::string KeepText(const std::string& text, std::optional<std::string>& out, const char* what);

namespace detail {
/// Walks the arguments against the shapes. `option(row, value)` keeps one option's value
/// and returns what it expected if the value is wrong; `word(arg)` takes an argument that is
/// not an option and returns the error, if any (when empty, every such word is an error).
CommandLineResult ScanCommandLine(
    const std::vector<std::string>& args, const std::vector<OptionShape>& shapes,
    const CommandLineRules& rules,
    const std::function<std::string(size_t, const std::string&)>& option,
    const std::function<std::string(const std::string&)>& word);
/// The options' lines of --help, one an option.
std::string OptionHelpLines(const std::vector<OptionShape>& shapes, size_t column);
}  // namespace detail

/// A command line's options, one row each: adding an option is adding a row. A row's
/// `apply` keeps the value in the target, or returns what was expected ("a file"), which
/// becomes the error "--name: expected a file, got \"\"".
template <class Target>
class OptionTable {
public:
    struct Row {
        const char* name;
        Takes takes;
        const char* argument;
        const char* help;
        std::string (*apply)(Target&, const std::string&);
    };

    OptionTable(std::vector<Row> rows, CommandLineRules rules = {})
        : _rows(std::move(rows)), _rules(rules) {
        for (const Row& row : _rows)
            _shapes.push_back({row.name, row.takes, row.argument, row.help});
    }

    /// Parses `args` into `target`; `word` takes the arguments that are not options.
    CommandLineResult Parse(const std::vector<std::string>& args, Target& target,
                            const std::function<std::string(const std::string&)>& word = {}) const {
        return detail::ScanCommandLine(
            args, _shapes, _rules,
            [&](size_t row, const std::string& value) { return _rows[row].apply(target, value); },
            word);
    }

    /// Every option, one a line, for --help.
    std::string HelpLines() const { return detail::OptionHelpLines(_shapes, _rules.helpColumn); }

private:
    std::vector<Row> _rows;
    std::vector<OptionShape> _shapes;
    CommandLineRules _rules;
};

}  // namespace app
