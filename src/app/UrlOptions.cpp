#include "app/UrlOptions.h"

#include <array>

namespace app {

namespace {

struct UrlParameter {
    const char* name;
    bool flag;          // switched on or off, with no value of its own on the command line
    bool bare = false;  // may come with no value, as the command line's option alone
};

/// The options a page takes; the ones that name files or stop the run have no
/// place in a browser.
constexpr std::array<UrlParameter, 7> kParameters{{
    {"mode", false},
    {"seed", false},
    {"autoplay", false, true},
    {"daily", false, true},
    {"ads", false},
    {"mute", true},
    {"board", false},
}};

const UrlParameter* FindParameter(const std::string& name) {
    for (const UrlParameter& p : kParameters)
        if (name == p.name) return &p;
    return nullptr;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A flag's value as on or off; false when it is neither.
bool FlagValue(const std::string& value, bool& on) {
    if (value.empty() || value == "1" || value == "true") {
        on = true;
        return true;
    }
    if (value == "0" || value == "false") {
        on = false;
        return true;
    }
    return false;
}

/// The command-line argument of one parameter, or nothing for a flag left off.
bool ToArgument(const UrlParameter& p, const std::string& value, bool hasValue,
                std::vector<std::string>& args, std::string& error) {
    std::string option = std::string("--") + p.name;
    if (p.flag) {
        bool on = false;
        if (!FlagValue(value, on)) {
            error = std::string(p.name) + ": expected 1, true, 0 or false, got \"" + value + "\"";
            return false;
        }
        if (on) args.push_back(option);
        return true;
    }
    // "?autoplay" alone is the bot at its default skill, as a bare --autoplay is;
    // "?daily" alone is today's course.
    if (!hasValue || (value.empty() && p.bare)) {
        if (p.bare) {
            args.push_back(option);
            return true;
        }
        error = std::string(p.name) + " needs a value";
        return false;
    }
    args.push_back(option + "=" + value);
    return true;
}

/// What the command line makes of `args`, its error worded as a page names it
/// (a parameter, without the command line's dashes).
ParseResult ParseAsPage(const std::vector<std::string>& args) {
    ParseResult parsed = ParseOptions(args);
    if (parsed.error.rfind("--", 0) == 0) parsed.error = parsed.error.substr(2);
    return parsed;
}

/// Outside text as a notice may show it: printable ASCII, cut short.
std::string Shown(std::string_view text, size_t longest = 40) {
    std::string out;
    for (char c : text.substr(0, longest)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > longest) out += "...";
    return out;
}

}  // namespace

bool DecodeUrlComponent(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            int hi = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
            int lo = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return true;
}

std::string UrlOptionsResult::Notice() const {
    std::string notice;
    auto add = [&](const std::string& line) { notice += (notice.empty() ? "" : "; ") + line; };
    for (const std::string& line : refused) add(line);
    for (const std::string& name : ignored) add("\"" + name + "\" is not the game's");
    return notice.empty() ? notice : "Left out of the address: " + notice;
}

UrlOptionsResult ParseUrlOptions(std::string_view query) {
    UrlOptionsResult result;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    std::vector<std::string> args;
    while (!query.empty()) {
        size_t amp = query.find('&');
        std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (part.empty()) continue;
        size_t eq = part.find('=');
        std::string name, value;
        if (!DecodeUrlComponent(part.substr(0, eq), name) ||
            (eq != std::string_view::npos && !DecodeUrlComponent(part.substr(eq + 1), value))) {
            result.refused.push_back("a broken %-escape in \"" + Shown(part) + "\"");
            continue;
        }
        const UrlParameter* p = FindParameter(name);
        if (!p) {
            result.ignored.push_back(Shown(name));
            continue;
        }
        // Each value is checked alone, so a bad one is left out and the rest stand.
        std::vector<std::string> one;
        std::string error;
        if (!ToArgument(*p, value, eq != std::string_view::npos, one, error))
            error = Shown(error, 120);
        else if (ParseResult alone = ParseAsPage(one); !alone.ok())
            error = Shown(alone.error, 120);
        if (!error.empty()) {
            result.refused.push_back(error);
            continue;
        }
        args.insert(args.end(), one.begin(), one.end());
    }
    ParseResult parsed = ParseAsPage(args);
    if (parsed.ok())
        result.options = parsed.options;
    else
        result.refused.push_back(
            Shown(parsed.error, 120));  // no single value was bad: the defaults
    return result;
}

}  // namespace app
