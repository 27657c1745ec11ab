#include "app/Options.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/OptionTable.h"

namespace app {

namespace {

// Splits at the first "x": "1080x1920" gives 1080 and 1920, while "10x20x30" fails because "20x30"
// is not a whole number. Both sides must lie in 1..16384, and `out` is written after both have
// passed, so a refused text leaves the default size in place.
std::string Size(const std::string& text, glm::ivec2& out) {
    auto x = text.find('x');
    int w = 0, h = 0;
    constexpr int kLargest = 16384;
    if (x == std::string::npos || !ReadNumber(text.substr(0, x), w) ||
        !ReadNumber(text.substr(x + 1), h) || w <= 0 || h <= 0 || w > kLargest || h > kLargest)
        return "a size WxH in pixels, such as 1080x1920";
    out = {w, h};
    return {};
}

/// "T,B" or "T,B,L,R": the insets of the safe area, pixels of the game screen.
std::string Insets(const std::string& text, std::optional<platform::ScreenInsets>& out) {
    std::vector<float> values;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        float v = 0.0f;
        // For the last number `comma` is npos, and the huge length that results makes substr run
        // to the end of the text. An empty piece, as in "141,", is refused by ReadNumber. The
        // isfinite check is needed because from_chars accepts "inf" and "nan". The size check
        // refuses a fifth number before it is stored.
        if (!ReadNumber(text.substr(from, comma - from), v) || !std::isfinite(v) || v < 0.0f ||
            v > 16384.0f || values.size() == 4)
            return "top,bottom or top,bottom,left,right in pixels, such as 141,102";
        values.push_back(v);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    // One or three numbers are refused, since the insets come in pairs.
    if (values.size() != 2 && values.size() != 4)
        return "top,bottom or top,bottom,left,right in pixels, such as 141,102";
    // Two numbers leave left and right at 0: "141,102" becomes 141, 102, 0, 0.
    values.resize(4, 0.0f);
    out = platform::ScreenInsets{values[0], values[1], values[2], values[3]};
    return {};
}

/// --daily's day: today's UTC date when none is given, else a real date up to today.
std::string Day(const std::string& text, Options& o) {
    const platform::DayNumber today = platform::SystemToday();
    std::optional<platform::DayNumber> day = today;
    if (!text.empty()) day = platform::DayFromText(text);
    if (!day) return "a date YYYY-MM-DD that exists, such as " + platform::DayText(today);
    if (*day > today) return "a day up to today (" + platform::DayText(today) + ", UTC)";
    o.daily = day;
    o.mode = StartMode::Daily;
    return {};
}

const OptionTable<Options>& Table() {
    static const OptionTable<Options> table({
        {"headless", Takes::Nothing, "", "run without a window and without sound",
         [](Options& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"autoplay", Takes::OptionalValue, "[=SKILL]", "the bot plays (SKILL 0..1, default 1)",
         [](Options& o, const std::string& v) {
             float skill = 1.0f;
             if (!v.empty() && (!ReadNumber(v, skill) || !(skill >= 0.0f && skill <= 1.0f)))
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
        {"daily", Takes::OptionalWord, " [YYYY-MM-DD]",
         "play the course of the day: today's (UTC), or the day given; the same for everyone",
         [](Options& o, const std::string& v) { return Day(v, o); }},
        {"frames", Takes::Value, " N", "stop after N frames",
         [](Options& o, const std::string& v) {
             return KeepWholeNumber(v, o.frames, "a whole number of frames, 0 or more", 0);
         }},
        {"seconds", Takes::Value, " S", "stop after S seconds of game time",
         [](Options& o, const std::string& v) {
             double s = 0.0;
             if (!ReadNumber(v, s) || !std::isfinite(s) || s <= 0.0)
                 return std::string("a number of seconds above 0");
             o.seconds = s;
             return std::string();
         }},
        {"games", Takes::Value, " N", "stop after N games have ended with a result",
         [](Options& o, const std::string& v) {
             return KeepWholeNumber(v, o.games, "a whole number of games, 1 or more", 1);
         }},
        {"seed", Takes::Value, " N",
         "seed of the random source (default: a fresh one, written in the report)",
         [](Options& o, const std::string& v) {
             return KeepWholeNumber(v, o.seed, "a whole number 0 or more");
         }},
        {"save-dir", Takes::Value, " DIR",
         "where the saved progress lives (default: the preferences path)",
         [](Options& o, const std::string& v) { return KeepText(v, o.saveDir, "a directory"); }},
        {"scene", Takes::Value, " FILE",
         "scene file (default: scene.json in the game's data folder)",
         [](Options& o, const std::string& v) { return KeepText(v, o.scene, "a file"); }},
        {"input-script", Takes::Value, " FILE",
         "timed touch, key and pad events, a line each: \"<seconds> <down|move|up|cancel> <x> "
         "<y>\", \"<seconds> key <down|up> <Left|Right|Up|Down|Space|Enter|Escape>\", "
         "\"<seconds> pad <n> button <down|up> <A|B|DpadUp|...>\", \"<seconds> pad <n> axis "
         "<leftx|lefty> <-1..1>\", \"<seconds> pad <n> <added|removed>\"",
         [](Options& o, const std::string& v) { return KeepText(v, o.inputScript, "a file"); }},
        {"record", Takes::Value, " FILE",
         "write the game's touches as an input script, the seed first, to replay headless",
         [](Options& o, const std::string& v) { return KeepText(v, o.record, "a file"); }},
        {"replay", Takes::Value, " FILE|LINK",
         "play a recorded run (a kept run's file or a link) from its first frame, on a store of "
         "its own; with --report, say whether it ended as recorded",
         [](Options& o, const std::string& v) {
             return KeepText(v, o.replay, "a run's file or link");
         }},
        {"site", Takes::Value, " ADDRESS",
         "the site address run links begin with (default https://skyputt.example/play/)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("an address");
             o.site = v;
             return std::string();
         }},
        {"board", Takes::Value, " URL",
         "send finished daily runs to the day's board at URL (http://HOST:PORT) and show its ranks",
         [](Options& o, const std::string& v) {
             std::string why;
             o.board = ParseBoardAddress(v, why);
             return why;
         }},
        {"report", Takes::Value, " FILE|-", "write a JSON summary at exit (- for standard output)",
         [](Options& o, const std::string& v) {
             return KeepText(v, o.report, "a file, or - for standard output");
         }},
        {"screenshot", Takes::Value, " FILE", "write a PNG of the last frame (window only)",
         [](Options& o, const std::string& v) { return KeepText(v, o.screenshot, "a file"); }},
        {"screen", Takes::Value, " WxH", "headless screen shape in pixels (default 1080x1920)",
         [](Options& o, const std::string& v) { return Size(v, o.screen); }},
        {"window", Takes::Value, " WxH", "window size in pixels (default 540x960)",
         [](Options& o, const std::string& v) { return Size(v, o.window); }},
        {"safe-area", Takes::Value, " T,B[,L,R]",
         "the screen's covered edges (notch, home bar) in game-screen pixels (default none)",
         [](Options& o, const std::string& v) { return Insets(v, o.safeArea); }},
        {"ads", Takes::Value, " off|fill=F,latency=S,duration=S,fail=F,repeat=F",
         "the simulated advert network (default fill=1,latency=0.5,duration=5,fail=0,repeat=0)",
         [](Options& o, const std::string& v) {
             platform::AdSettingsResult parsed = platform::ParseAdSettings(v);
             if (!parsed.ok()) return parsed.error;
             o.ads = parsed.settings;
             return std::string();
         }},
        {"mute", Takes::Nothing, "", "no sound",
         [](Options& o, const std::string&) {
             o.mute = true;
             return std::string();
         }},
        {"no-scenery", Takes::Nothing, "",
         "leave out the islands, clouds and props (to measure them)",
         [](Options& o, const std::string&) {
             o.noScenery = true;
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
    });
    return table;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    const CommandLineResult scanned = Table().Parse(args, result.options);
    result.error = scanned.error;
    const auto given = [&](const char* name) {
        return std::find(scanned.given.begin(), scanned.given.end(), name) != scanned.given.end();
    };
    if (result.ok() && given("daily") && given("mode"))
        result.error = "--daily opens the course of the day: give it without --mode";
    return result;
}

std::string HelpText() {
    std::string text =
        "usage: skyputt [options]\n"
        "       skyputt author [--scene FILE] <command> [options]   (see skyputt author --help)\n"
        "Skyputt: drag to aim, lift to shoot, land on the next platform.\n\n";
    text += Table().HelpLines();
    // These lines are written by hand, unlike the option list, so a change to the codes the run
    // steps return must be repeated here.
    text +=
        "\nExit codes: 0 done, 1 a failure while running or writing the report,\n"
        "2 a bad command line or input script, 3 a scene file or advert unit identifiers file that "
        "does not load.\n";
    return text;
}

}  // namespace app
