#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace options_test {
namespace {

using app::Options;
using app::ParseOptions;

TEST(Options, DefaultsWithNothingGiven) {
    app::ParseResult r = ParseOptions({});
    ASSERT_TRUE(r.ok()) << r.error;
    const Options& o = r.options;
    EXPECT_FALSE(o.headless);
    // The chain is false only when every field in it converts to false, so one check covers the
    // group; a failure does not say which field was set.
    EXPECT_FALSE(o.autoplay || o.mode || o.frames || o.seconds || o.games || o.seed);
    EXPECT_FALSE(o.saveDir || o.scene || o.inputScript || o.report || o.screenshot);
    EXPECT_FALSE(o.record);
    // The screen and the window are separate sizes of the same shape: the window is half the
    // screen each way.
    EXPECT_EQ(o.screen, glm::ivec2(1080, 1920));
    EXPECT_EQ(o.window, glm::ivec2(540, 960));
}

TEST(Options, GoodCommandLines) {
    struct Case {
        std::vector<std::string> args;
        std::function<bool(const Options&)> holds;
    };
    const Case cases[] = {
        {{"--headless"}, [](const Options& o) { return o.headless; }},
        {{"--autoplay"}, [](const Options& o) { return o.autoplay == 1.0f; }},
        {{"--autoplay=0.25"}, [](const Options& o) { return o.autoplay == 0.25f; }},
        {{"--autoplay=0"}, [](const Options& o) { return o.autoplay == 0.0f; }},
        {{"--mode", "story"}, [](const Options& o) { return o.mode == app::StartMode::Story; }},
        {{"--mode=endless"}, [](const Options& o) { return o.mode == app::StartMode::Endless; }},
        {{"--frames", "300"}, [](const Options& o) { return o.frames == 300; }},
        {{"--frames", "0"}, [](const Options& o) { return o.frames == 0; }},
        {{"--seconds", "2.5"}, [](const Options& o) { return o.seconds == 2.5; }},
        {{"--games", "3"}, [](const Options& o) { return o.games == 3; }},
        {{"--seed", "18446744073709551615"}, [](const Options& o) { return o.seed == UINT64_MAX; }},
        {{"--save-dir", "/tmp/x"}, [](const Options& o) { return o.saveDir == "/tmp/x"; }},
        {{"--scene=a b.json"}, [](const Options& o) { return o.scene == "a b.json"; }},
        {{"--input-script", "touches.txt"},
         [](const Options& o) { return o.inputScript == "touches.txt"; }},
        {{"--record", "game.txt"}, [](const Options& o) { return o.record == "game.txt"; }},
        {{"--report", "-"}, [](const Options& o) { return o.report == "-"; }},
        {{"--screenshot", "shot.png"}, [](const Options& o) { return o.screenshot == "shot.png"; }},
        {{"--screen", "720x1280"},
         [](const Options& o) { return o.screen == glm::ivec2(720, 1280); }},
        {{"--window=300x600"}, [](const Options& o) { return o.window == glm::ivec2(300, 600); }},
        {{"--safe-area", "141,102"},
         [](const Options& o) {
             return o.safeArea && o.safeArea->top == 141.0f && o.safeArea->bottom == 102.0f &&
                    o.safeArea->left == 0.0f && o.safeArea->right == 0.0f;
         }},
        {{"--safe-area=0,63,141,141.5"},
         [](const Options& o) {
             return o.safeArea && o.safeArea->bottom == 63.0f && o.safeArea->left == 141.0f &&
                    o.safeArea->right == 141.5f;
         }},
        {{}, [](const Options& o) { return !o.safeArea; }},  // the host's own
        {{"--mute", "--verbose", "--help"},
         [](const Options& o) { return o.mute && o.verbose && o.help; }},
        {{"--frames", "1", "--frames", "2"}, [](const Options& o) { return o.frames == 2; }},
        {{"--ads", "off"}, [](const Options& o) { return o.ads && o.ads->off; }},
        {{"--ads=fill=0.5,repeat=1"},
         [](const Options& o) { return o.ads && o.ads->fill == 0.5 && o.ads->repeat == 1.0; }},
        {{}, [](const Options& o) { return !o.ads; }},  // the recording's, or the defaults
        // The course of the day: today's alone, a past day's given either way.
        {{"--daily"},
         [](const Options& o) {
             return o.mode == app::StartMode::Daily && o.daily == platform::SystemToday();
         }},
        {{"--daily", "--headless"},
         [](const Options& o) { return o.daily == platform::SystemToday() && o.headless; }},
        {{"--daily", "2026-12-31"},
         [](const Options& o) {
             return o.mode == app::StartMode::Daily &&
                    o.daily == platform::DayFromText("2026-12-31");
         }},
        {{"--daily="}, [](const Options& o) { return o.daily == platform::SystemToday(); }},
        {{"--daily=2024-02-29"}, [](const Options& o) { return o.daily == 19782; }},
        {{"--daily", "1970-01-01"}, [](const Options& o) { return o.daily == 0; }},
        {{}, [](const Options& o) { return !o.daily; }},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        app::ParseResult r = ParseOptions(c.args);
        EXPECT_TRUE(r.ok()) << line << ": " << r.error;
        if (r.ok()) {
            EXPECT_TRUE(c.holds(r.options)) << line;
        }
    }
}

TEST(Options, BadCommandLinesSayWhatIsWrongOnOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"headless"}, "unexpected argument \"headless\""},
        {{"--"}, "unexpected argument \"--\""},
        {{"--mode"}, "--mode needs a value"},
        {{"--mode", "arcade"}, "--mode: expected story or endless, got \"arcade\""},
        {{"--autoplay=1.5"}, "--autoplay: expected a skill from 0 to 1"},
        {{"--autoplay=x"}, "--autoplay: expected a skill"},
        {{"--frames", "-1"}, "--frames: expected a whole number"},
        {{"--frames", "12x"}, "--frames: expected a whole number"},
        {{"--seconds", "0"}, "--seconds: expected a number of seconds above 0"},
        {{"--seconds", "inf"}, "--seconds: expected"},
        {{"--games", "0"}, "--games: expected a whole number of games, 1 or more"},
        {{"--seed", "-3"}, "--seed: expected a whole number"},
        {{"--screen", "1080"}, "--screen: expected a size WxH"},
        {{"--screen", "0x100"}, "--screen: expected a size WxH"},
        {{"--window", "axb"}, "--window: expected a size WxH"},
        {{"--safe-area", "141"}, "--safe-area: expected top,bottom"},
        {{"--safe-area", "1,2,3"}, "--safe-area: expected top,bottom"},
        {{"--safe-area", "1,2,3,4,5"}, "--safe-area: expected top,bottom"},
        {{"--safe-area", "141,-2"}, "--safe-area: expected top,bottom"},
        {{"--safe-area", "141,,2"}, "--safe-area: expected top,bottom"},
        {{"--safe-area", "nan,1"}, "--safe-area: expected top,bottom"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--scene="}, "--scene: expected a file"},
        {{"--report"}, "--report needs a value"},
        {{"--record"}, "--record needs a value"},
        {{"--record="}, "--record: expected a file"},
        {{"--ads"}, "--ads needs a value"},
        {{"--ads", "fill=2"}, "--ads: expected fill from 0 to 1, got \"fill=2\""},
        {{"--ads=latency=soon"}, "--ads: expected a number for latency"},
        {{"--daily", "2027-02-30"}, "--daily: expected a date YYYY-MM-DD that exists"},
        {{"--daily", "2023-02-29"}, "--daily: expected a date YYYY-MM-DD that exists"},
        {{"--daily", "2026-13-01"}, "--daily: expected a date YYYY-MM-DD that exists"},
        {{"--daily", "2026-1-01"}, "--daily: expected a date YYYY-MM-DD that exists"},
        {{"--daily", "yesterday"}, "--daily: expected a date YYYY-MM-DD that exists"},
        {{"--daily", "1969-12-31"}, "--daily: expected a date YYYY-MM-DD that exists"},
        {{"--daily", "9999-12-31"}, "--daily: expected a day up to today"},
        {{"--daily", "--mode", "endless"}, "--daily opens the course of the day"},
        {{"--mode=story", "--daily=2026-01-01"}, "--daily opens the course of the day"},
    };
    for (const Case& c : cases) {
        app::ParseResult r = ParseOptions(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(Options, HelpDocumentsEveryOption) {
    std::string help = app::HelpText();
    for (const char* option : {"--headless",
                               "--autoplay[=SKILL]",
                               "--mode story|endless",
                               "--frames N",
                               "--seconds S",
                               "--games N",
                               "--seed N",
                               "--daily [YYYY-MM-DD]",
                               "--save-dir DIR",
                               "--scene FILE",
                               "--input-script FILE",
                               "--record FILE",
                               "--report FILE|-",
                               "--screenshot FILE",
                               "--screen WxH",
                               "--window WxH",
                               "--safe-area T,B[,L,R]",
                               "--ads off|fill=F,latency=S,duration=S,fail=F,repeat=F",
                               "--mute",
                               "--verbose",
                               "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace options_test
