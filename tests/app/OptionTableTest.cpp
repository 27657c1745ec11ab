#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/OptionTable.h"

namespace option_table_test {
namespace {

using app::OptionTable;
using app::ReadNumber;
using app::Takes;

/// A small command line of its own, so the parser is seen apart from the game's options.
struct Probe {
    bool loud = false;
    std::optional<int> count;
    std::optional<float> level;      // "--level" alone means 1
    std::optional<std::string> tag;  // "--tag" alone means ""
    std::vector<std::string> words;
};

OptionTable<Probe> ProbeTable(app::CommandLineRules rules = {}) {
    return OptionTable<Probe>(
        {
            {"loud", Takes::Nothing, "", "be loud",
             [](Probe& p, const std::string&) {
                 p.loud = true;
                 return std::string();
             }},
            {"count", Takes::Value, " N", "how many",
             [](Probe& p, const std::string& v) {
                 int n = 0;
                 if (!ReadNumber(v, n) || n < 0) return std::string("a count");
                 p.count = n;
                 return std::string();
             }},
            {"level", Takes::OptionalValue, "[=L]", "how high",
             [](Probe& p, const std::string& v) {
                 float l = 1.0f;
                 if (!v.empty() && !ReadNumber(v, l)) return std::string("a level");
                 p.level = l;
                 return std::string();
             }},
            {"tag", Takes::OptionalWord, " [T]", "a tag",
             [](Probe& p, const std::string& v) {
                 p.tag = v;
                 return std::string();
             }},
            {"a-very-long-option-name", Takes::Value, "", "no argument shown",
             [](Probe&, const std::string&) { return std::string(); }},
        },
        rules);
}

TEST(OptionTable, ValuesGoAfterAnEqualsSignOrAsTheNextArgument) {
    struct Case {
        std::vector<std::string> args;
        std::optional<int> count;
        std::optional<float> level;
        bool loud;
        std::optional<std::string> tag = std::nullopt;
    };
    const Case cases[] = {
        {{}, {}, {}, false},
        // A maybe-value is the next argument unless that is an option.
        {{"--tag"}, {}, {}, false, ""},
        {{"--tag", "red"}, {}, {}, false, "red"},
        {{"--tag=red", "--loud"}, {}, {}, true, "red"},
        {{"--tag", "--loud"}, {}, {}, true, ""},
        {{"--count=3"}, 3, {}, false},
        {{"--count", "3"}, 3, {}, false},
        {{"--level"}, {}, 1.0f, false},
        {{"--level=2.5", "--loud"}, {}, 2.5f, true},
        {{"--level", "--loud"}, {}, 1.0f, true},        // an optional value goes only after "="
        {{"--count", "1", "--count=7"}, 7, {}, false},  // the last one wins
    };
    for (const Case& c : cases) {
        Probe probe;
        app::CommandLineResult r = ProbeTable().Parse(c.args, probe);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(probe.count, c.count);
        EXPECT_EQ(probe.level, c.level);
        EXPECT_EQ(probe.loud, c.loud);
        EXPECT_EQ(probe.tag, c.tag);
    }
}

TEST(OptionTable, ErrorsAreOneLineAndNameTheOption) {
    const app::CommandLineRules rules{" (see probe --help)", false, 20};
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--nope"}, "unknown option --nope (see probe --help)"},
        {{"--nope=3"}, "unknown option --nope (see probe --help)"},
        {{"word"}, "unexpected argument \"word\" (see probe --help)"},
        {{"--"}, "unexpected argument \"--\" (see probe --help)"},
        {{"-c"}, "unexpected argument \"-c\" (see probe --help)"},
        {{"--loud=yes"}, "--loud takes no value"},
        {{"--count"}, "--count needs a value (N)"},
        {{"--count", "x"}, "--count: expected a count, got \"x\""},
        // The next argument is the value, whatever it is.
        {{"--count", "--loud"}, "--count: expected a count, got \"--loud\""},
        {{"--count="}, "--count: expected a count, got \"\""},
        {{"--level=high"}, "--level: expected a level, got \"high\""},
        // A maybe-value never takes a dash: "-5" after it is a stray argument.
        {{"--tag", "-5"}, "unexpected argument \"-5\" (see probe --help)"},
        {{"--a-very-long-option-name"}, "--a-very-long-option-name needs a value ()"},
        {{"--loud", "--count", "1", "stray"}, "unexpected argument \"stray\" (see probe --help)"},
    };
    for (const Case& c : cases) {
        Probe probe;
        app::CommandLineResult r = ProbeTable(rules).Parse(c.args, probe);
        EXPECT_EQ(r.error, c.error) << c.args[0];
    }
}

// With the second rule true a repeat is an error, where the default lets the last one win. The
// given list has bare names in the order they came, not in table order: count is first here,
// though the table starts with loud.
TEST(OptionTable, OnceEachRefusesARepeatAndListsWhatWasGiven) {
    Probe probe;
    app::CommandLineResult twice =
        ProbeTable({" (see --help)", true, 24}).Parse({"--loud", "--loud"}, probe);
    EXPECT_EQ(twice.error, "--loud is given twice");

    Probe again;
    app::CommandLineResult once =
        ProbeTable({" (see --help)", true, 24}).Parse({"--count=2", "--loud", "--level"}, again);
    ASSERT_TRUE(once.ok()) << once.error;
    EXPECT_EQ(once.given, (std::vector<std::string>{"count", "loud", "level"}));
}

TEST(OptionTable, WordsGoToTheirOwnHandlerWhichMayRefuseThem) {
    Probe probe;
    // Answers as the option handlers do, with empty text for accepted, but a refusal becomes the
    // whole error with no option name before it. It captures the first probe, so the second parse
    // below still collects its words there and not in the other one.
    auto word = [&](const std::string& w) -> std::string {
        if (w == "bad") return "no bad words";
        probe.words.push_back(w);
        return {};
    };
    app::CommandLineResult r = ProbeTable().Parse({"one", "--loud", "two"}, probe, word);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(probe.words, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(probe.loud);

    Probe other;
    probe.words.clear();
    EXPECT_EQ(ProbeTable().Parse({"one", "bad", "--loud"}, other, word).error, "no bad words");
    EXPECT_FALSE(other.loud) << "parsing stops at the first error";
}

TEST(OptionTable, HelpPutsEachOptionOnALineWithItsTextInOneColumn) {
    std::string help = ProbeTable({" (see --help)", false, 16}).HelpLines();
    EXPECT_EQ(help,
              "  --loud        be loud\n"
              "  --count N     how many\n"
              "  --level[=L]   how high\n"
              "  --tag [T]     a tag\n"
              "  --a-very-long-option-name  no argument shown\n");
}

TEST(ReadNumber, TakesTheWholeTextAsANumberOrNothing) {
    struct Case {
        const char* text;
        bool good;
    };
    // Blanks, a leading plus and trailing characters are all refused, and a fraction is not cut
    // down to its whole part.
    const Case wholes[] = {{"0", true},    {"42", true},   {"-7", true},  {"+7", false},
                           {"", false},    {" 1", false},  {"1 ", false}, {"12x", false},
                           {"1.5", false}, {"0x10", false}};
    for (const Case& c : wholes) {
        int n = 0;
        EXPECT_EQ(ReadNumber(c.text, n), c.good) << c.text;
    }
    const Case reals[] = {{"2.5", true}, {"-0.25", true}, {"1e3", true}, {".5", true},
                          {"+1", false}, {"1.5.", false}, {"", false},   {"one", false}};
    for (const Case& c : reals) {
        double d = 0.0;
        float f = 0.0f;
        EXPECT_EQ(ReadNumber(c.text, d), c.good) << c.text;
        EXPECT_EQ(ReadNumber(c.text, f), c.good) << c.text;
    }
}

TEST(ReadNumber, RefusesWhatDoesNotFitTheType) {
    // The first text is the largest uint64_t. The next is one more and must be refused, not
    // wrapped to 0, and a minus sign must not wrap to a huge value.
    uint64_t u = 0;
    EXPECT_TRUE(ReadNumber("18446744073709551615", u));
    EXPECT_EQ(u, std::numeric_limits<uint64_t>::max());
    EXPECT_FALSE(ReadNumber("18446744073709551616", u));
    EXPECT_FALSE(ReadNumber("-1", u));
    int i = 0;
    // One past the largest 32-bit int. The type of the second argument sets the limit, so the same
    // text is good for the int64_t below.
    EXPECT_FALSE(ReadNumber("2147483648", i));
    int64_t big = 0;
    EXPECT_TRUE(ReadNumber("2147483648", big));
    EXPECT_EQ(big, 2147483648LL);
}

}  // namespace
}  // namespace option_table_test
