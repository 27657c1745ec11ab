#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace app {

namespace {

enum class Takes { Nothing, Value, OptionalValue };

/// One option: its name, whether it takes a value, and how the value is kept.
/// A handler returns what is wrong with the value, or nothing.
struct OptionInfo {
    const char* name;
    Takes takes;
    const char* argument;  // for --help
    const char* help;
    std::function<std::string(Options&, const std::string&)> apply;
};

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty() || text[0] == '+') return false;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end;
}

std::string Size(const std::string& text, glm::ivec2& out) {
    auto x = text.find('x');
    int w = 0, h = 0;
    constexpr int kLargest = 16384;
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) ||
        !ParseNumber(text.substr(x + 1), h) || w <= 0 || h <= 0 || w > kLargest || h > kLargest)
        return "a size WxH in pixels, such as 1080x1920";
    out = {w, h};
    return {};
}

std::string Text(const std::string& text, std::optional<std::string>& out, const char* what) {
    if (text.empty()) return what;
    out = text;
    return {};
}

const std::vector<OptionInfo>& OptionTable() {
    static const std::vector<OptionInfo> table{
        {"headless", Takes::Nothing, "", "run without a window and without sound",
         [](Options& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"autoplay", Takes::OptionalValue, "[=SKILL]", "the bot plays (SKILL 0..1, default 1)",
         [](Options& o, const std::string& v) {
             float skill = 1.0f;
             if (!v.empty() && (!ParseNumber(v, skill) || !(skill >= 0.0f && skill <= 1.0f)))
                 return std::string("a skill from 0 to 1");
             o.autoplay = skill;
             return std::string();
         }},
        {"mode", Takes::Value, " story|endless", "press the start screen's button for that mode",
         [](Options& o, const std::string& v) {
             if (v == "story")
                 o.mode = StartMode::Story;
             else if (v == "endless")
                 o.mode = StartMode::Endless;
             else
                 return std::string("story or endless");
             return std::string();
         }},
        {"frames", Takes::Value, " N", "stop after N frames",
         [](Options& o, const std::string& v) {
             int64_t n = 0;
             if (!ParseNumber(v, n) || n < 0)
                 return std::string("a whole number of frames, 0 or more");
             o.frames = n;
             return std::string();
         }},
        {"seconds", Takes::Value, " S", "stop after S seconds of game time",
         [](Options& o, const std::string& v) {
             double s = 0.0;
             if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0.0)
                 return std::string("a number of seconds above 0");
             o.seconds = s;
             return std::string();
         }},
        {"games", Takes::Value, " N", "stop after N games have ended with a result",
         [](Options& o, const std::string& v) {
             int n = 0;
             if (!ParseNumber(v, n) || n < 1)
                 return std::string("a whole number of games, 1 or more");
             o.games = n;
             return std::string();
         }},
        {"seed", Takes::Value, " N",
         "seed of the random source (default: a fresh one, written in the report)",
         [](Options& o, const std::string& v) {
             uint64_t n = 0;
             if (!ParseNumber(v, n)) return std::string("a whole number 0 or more");
             o.seed = n;
             return std::string();
         }},
        {"save-dir", Takes::Value, " DIR",
         "where the saved progress lives (default: the preferences path)",
         [](Options& o, const std::string& v) { return Text(v, o.saveDir, "a directory"); }},
        {"scene", Takes::Value, " FILE", "scene file (default: assets/scene.json)",
         [](Options& o, const std::string& v) { return Text(v, o.scene, "a file"); }},
        {"input-script", Takes::Value, " FILE",
         "timed touch events, a line each: \"<seconds> <down|move|up|cancel> <x> <y>\"",
         [](Options& o, const std::string& v) { return Text(v, o.inputScript, "a file"); }},
        {"record", Takes::Value, " FILE",
         "write the game's touches as an input script, the seed first, to replay headless",
         [](Options& o, const std::string& v) { return Text(v, o.record, "a file"); }},
        {"report", Takes::Value, " FILE|-", "write a JSON summary at exit (- for standard output)",
         [](Options& o, const std::string& v) {
             return Text(v, o.report, "a file, or - for standard output");
         }},
        {"screenshot", Takes::Value, " FILE", "write a PNG of the last frame (window only)",
         [](Options& o, const std::string& v) { return Text(v, o.screenshot, "a file"); }},
        {"screen", Takes::Value, " WxH", "headless screen size in pixels (default 1080x1920)",
         [](Options& o, const std::string& v) { return Size(v, o.screen); }},
        {"window", Takes::Value, " WxH", "window size in pixels (default 540x960)",
         [](Options& o, const std::string& v) { return Size(v, o.window); }},
        {"mute", Takes::Nothing, "", "no sound",
         [](Options& o, const std::string&) {
             o.mute = true;
             return std::string();
         }},
        {"verbose", Takes::Nothing, "", "echo every log line to standard error",
         [](Options& o, const std::string&) {
             o.verbose = true;
             return std::string();
         }},
        {"help", Takes::Nothing, "", "this text",
         [](Options& o, const std::string&) {
             o.help = true;
             return std::string();
         }},
    };
    return table;
}

const OptionInfo* FindOption(const std::string& name) {
    for (const OptionInfo& info : OptionTable())
        if (name == info.name) return &info;
    return nullptr;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
            result.error = "unexpected argument \"" + arg + "\" (see --help)";
            return result;
        }
        auto eq = arg.find('=');
        std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
        const OptionInfo* info = FindOption(name);
        if (!info) {
            result.error = "unknown option --" + name + " (see --help)";
            return result;
        }
        std::string value;
        if (eq != std::string::npos) {
            if (info->takes == Takes::Nothing) {
                result.error = "--" + name + " takes no value";
                return result;
            }
            value = arg.substr(eq + 1);
        } else if (info->takes == Takes::Value) {
            if (i + 1 >= args.size()) {
                result.error =
                    "--" + name + " needs a value (" + std::string(info->argument).substr(1) + ")";
                return result;
            }
            value = args[++i];
        }
        if (std::string wrong = info->apply(result.options, value); !wrong.empty()) {
            result.error = "--" + name + ": expected " + wrong + ", got \"" + value + "\"";
            return result;
        }
    }
    return result;
}

std::string HelpText() {
    std::string text =
        "usage: skyputt [options]\n"
        "       skyputt author [--scene FILE] <command> [options]   (see skyputt author --help)\n"
        "Skyputt: drag to aim, lift to shoot, land on the next platform.\n\n";
    for (const OptionInfo& info : OptionTable()) {
        std::string left = std::string("  --") + info.name + info.argument;
        constexpr size_t kColumn = 24;
        left += left.size() < kColumn ? std::string(kColumn - left.size(), ' ') : "  ";
        text += left + info.help + "\n";
    }
    text +=
        "\nExit codes: 0 done, 1 a failure while running or writing the report,\n"
        "2 a bad command line or input script, 3 a scene file that does not load.\n";
    return text;
}

}  // namespace app
