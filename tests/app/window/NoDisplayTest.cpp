#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "WindowHarness.h"

namespace no_display_test {
namespace {

using windowtest::Outcome;
using windowtest::WindowHarness;

/// The lines the game itself wrote (libraries may add their own).
std::vector<std::string> GameLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("skyputt:", 0) == 0) lines.push_back(line);
    return lines;
}

struct DisplayCase {
    const char* what;
    std::map<std::string, std::string> env;
};

class NoDisplay : public testing::TestWithParam<DisplayCase> {
protected:
    void SetUp() override {
        std::string why;
        if (!harness.Available(why)) GTEST_SKIP() << why;
    }
    WindowHarness harness{"NoDisplay"};
};

TEST_P(NoDisplay, TheWindowRefusesWithOneLineNamingHeadless) {
    Outcome run = harness.RunWithoutDisplay({"--frames", "5", "--mute"}, GetParam().env);
    EXPECT_NE(run.exitCode, 0) << run.err;
    std::vector<std::string> lines = GameLines(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    EXPECT_NE(lines[0].find("no display"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("--headless"), std::string::npos) << lines[0];
}

TEST_P(NoDisplay, AHeadlessRunNeedsNone) {
    Outcome run =
        harness.RunWithoutDisplay({"--headless", "--frames", "5", "--mute"}, GetParam().env);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(GameLines(run.err).empty()) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Displays, NoDisplay,
    testing::Values(DisplayCase{"unset", {}},
                    // A display that names no server: SDL falls back to a window no one sees.
                    DisplayCase{"gone", {{"DISPLAY", ":4917"}}}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace no_display_test
