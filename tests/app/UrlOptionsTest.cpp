#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/UrlOptions.h"

namespace url_options_test {
namespace {

using app::ParseUrlOptions;
using app::StartMode;

TEST(UrlOptions, NoQueryGivesTheDefaults) {
    for (const char* query : {"", "?", "?&&"}) {
        SCOPED_TRACE(query);
        app::UrlOptionsResult r = ParseUrlOptions(query);
        EXPECT_TRUE(r.refused.empty());
        EXPECT_EQ(r.Notice(), "");
        EXPECT_FALSE(r.options.mode);
        EXPECT_FALSE(r.options.seed);
        EXPECT_FALSE(r.options.autoplay);
        EXPECT_FALSE(r.options.mute);
        EXPECT_TRUE(r.ignored.empty());
    }
}

TEST(UrlOptions, GoodQueries) {
    struct Case {
        const char* query;
        std::function<bool(const app::Options&)> check;
    };
    const Case cases[] = {
        {"?mode=story", [](const app::Options& o) { return o.mode == StartMode::Story; }},
        {"mode=endless", [](const app::Options& o) { return o.mode == StartMode::Endless; }},
        {"?mode=%65ndless", [](const app::Options& o) { return o.mode == StartMode::Endless; }},
        {"?seed=42", [](const app::Options& o) { return o.seed == 42u; }},
        {"?seed=1&seed=2", [](const app::Options& o) { return o.seed == 2u; }},  // the last wins
        {"?autoplay", [](const app::Options& o) { return o.autoplay == 1.0f; }},
        {"?autoplay=", [](const app::Options& o) { return o.autoplay == 1.0f; }},
        {"?autoplay=0.25", [](const app::Options& o) { return o.autoplay == 0.25f; }},
        {"?mute", [](const app::Options& o) { return o.mute; }},
        {"?daily",
         [](const app::Options& o) {
             return o.mode == StartMode::Daily && o.daily == platform::SystemToday();
         }},
        {"?daily=2026-06-01", [](const app::Options& o) { return o.daily == 20605; }},
        {"?mute=1", [](const app::Options& o) { return o.mute; }},
        {"?mute=true", [](const app::Options& o) { return o.mute; }},
        {"?mute=0", [](const app::Options& o) { return !o.mute; }},
        {"?mute=false", [](const app::Options& o) { return !o.mute; }},
        {"?ads=off", [](const app::Options& o) { return o.ads && o.ads->off; }},
        {"?ads=fill=0.5,latency=2",
         [](const app::Options& o) {
             return o.ads && o.ads->fill == 0.5 && o.ads->latency == 2.0;
         }},
        {"?ads=fill%3D0.25", [](const app::Options& o) { return o.ads && o.ads->fill == 0.25; }},
        {"?mode=story&autoplay&seed=7&mute",
         [](const app::Options& o) {
             return o.mode == StartMode::Story && o.autoplay == 1.0f && o.seed == 7u && o.mute;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        app::UrlOptionsResult r = ParseUrlOptions(c.query);
        EXPECT_TRUE(r.refused.empty()) << r.Notice();
        EXPECT_TRUE(c.check(r.options));
    }
}

TEST(UrlOptions, ABadValueIsLeftOutAndSaidWhileTheRestStands) {
    // A player follows links: whatever the address holds, the game starts.
    struct Case {
        const char* query;
        const char* says;
    };
    const Case cases[] = {
        {"?mode=golf", "mode: expected story or endless, got \"golf\""},
        {"?mode", "mode needs a value"},
        {"?seed=-1", "seed: expected a whole number"},
        {"?seed=1%2B1", "seed: expected a whole number"},  // "1+1" decoded
        {"?seed=+1", "seed: expected a whole number"},     // '+' is a space
        {"?autoplay=2", "autoplay: expected a skill from 0 to 1"},
        {"?mute=maybe", "mute: expected 1, true, 0 or false"},
        {"?ads=fill=2", "ads: expected fill from 0 to 1"},
        {"?ads", "ads needs a value"},
        {"?daily=2026-02-29", "daily: expected a date YYYY-MM-DD that exists"},
        {"?mode=%6", "broken %-escape"},
        {"?mode=%zz", "broken %-escape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        app::UrlOptionsResult r = ParseUrlOptions(std::string(c.query) + "&mute&seed=9");
        ASSERT_EQ(r.refused.size(), 1u);
        EXPECT_NE(r.refused[0].find(c.says), std::string::npos) << r.refused[0];
        const std::string notice = r.Notice();
        EXPECT_EQ(notice.rfind("Left out of the address: ", 0), 0u) << notice;
        EXPECT_EQ(notice.find('\n'), std::string::npos);
        // The good parameters beside it still count; the bad one keeps its default.
        EXPECT_TRUE(r.options.mute);
        if (std::string(c.query).find("seed") == std::string::npos) {
            EXPECT_EQ(r.options.seed, 9u);
        }
        EXPECT_FALSE(r.options.autoplay);
        EXPECT_FALSE(r.options.ads);
    }
}

TEST(UrlOptions, ANoticeShowsOutsideTextTamedAndShort) {
    app::UrlOptionsResult r =
        ParseUrlOptions("?mode=%3Cscript%3E%0A&x%01y=1&" + std::string(300, 'z') + "=1");
    const std::string notice = r.Notice();
    EXPECT_NE(notice.find("mode: expected story or endless, got \"<script>?\""), std::string::npos)
        << notice;
    EXPECT_NE(notice.find("\"x?y\" is not the game's"), std::string::npos) << notice;
    EXPECT_NE(notice.find(std::string(40, 'z') + "...\""), std::string::npos) << notice;
    EXPECT_LT(notice.size(), 300u);
    for (char c : notice) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << static_cast<int>(c);
}

TEST(UrlOptions, OtherParametersAreListedAndNeverApplied) {
    // A page address is outside input: options that name files or stop the run
    // stay on the command line.
    app::UrlOptionsResult r = ParseUrlOptions(
        "?utm_source=feed&save-dir=/tmp/x&scene=/etc/passwd&report=/tmp/r&frames=1&mode=story");
    EXPECT_TRUE(r.refused.empty());
    EXPECT_EQ(
        r.Notice(),
        "Left out of the address: \"utm_source\" is not the game's; \"save-dir\" is not the "
        "game's; \"scene\" is not the game's; \"report\" is not the game's; \"frames\" is not "
        "the game's");
    EXPECT_EQ(r.ignored,
              (std::vector<std::string>{"utm_source", "save-dir", "scene", "report", "frames"}));
    EXPECT_FALSE(r.options.saveDir);
    EXPECT_FALSE(r.options.scene);
    EXPECT_FALSE(r.options.report);
    EXPECT_FALSE(r.options.frames);
    EXPECT_EQ(r.options.mode, StartMode::Story);
}

TEST(UrlOptions, DecodesPercentEscapesAndPluses) {
    struct Case {
        const char* text;
        const char* decoded;
    };
    // The escapes are character codes in hex: 41 is "A" and 62 is "b".
    const Case cases[] = {{"a%20b", "a b"}, {"a+b", "a b"}, {"%41%62", "Ab"}, {"plain", "plain"}};
    for (const Case& c : cases) {
        std::string out;
        ASSERT_TRUE(app::DecodeUrlComponent(c.text, out)) << c.text;
        EXPECT_EQ(out, c.decoded);
    }
    // The bad texts are a lone percent sign, one digit where two are needed, a first digit that is
    // not hex, and a percent sign that ends otherwise good text. Only the return value is checked,
    // so nothing is said about the output after a failure.
    std::string out;
    for (const char* bad : {"%", "%4", "%g0", "a%"})
        EXPECT_FALSE(app::DecodeUrlComponent(bad, out)) << bad;
}

}  // namespace
}  // namespace url_options_test
