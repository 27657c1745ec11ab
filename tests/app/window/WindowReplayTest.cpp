#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "WindowHarness.h"

namespace window_replay_test {
namespace {

using windowtest::Outcome;
using windowtest::WindowHarness;

/// A window game the bot plays (its touches go through the engine's input as a
/// player's do), recorded, then replayed headless from the recording alone.
struct ReplayCase {
    const char* name;
    const char* skill;
    const char* mode;
};

class WindowReplay : public testing::TestWithParam<ReplayCase> {
protected:
    void SetUp() override {
        std::string why;
        if (!harness.Available(why)) GTEST_SKIP() << why;
    }
    nlohmann::json Report(const Outcome& run, const std::string& file) const {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::ifstream in(harness.dir() / file);
        nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
        if (report.is_object()) report.erase("wallTime");  // the machine's, not the game's
        return report;
    }
    std::string Path(const std::string& name) const { return (harness.dir() / name).string(); }

    WindowHarness harness{std::string("WindowReplay-") + GetParam().name};
};

TEST_P(WindowReplay, AGameRecordedInTheWindowReplaysHeadlessToTheSameLandingsAndScore) {
    const ReplayCase& c = GetParam();
    // Unpaced frames (the frame-stats hook) keep the test short; a recorded game
    // plays fixed frames either way. 80 s leaves room for the adverts the bot watches.
    Outcome window = harness.Run(
        {std::string("--autoplay=") + c.skill, "--mode", c.mode, "--seed", "11", "--seconds", "80",
         "--mute", "--record", Path("game.txt"), "--report", Path("window.json")},
        {{"SKYPUTT_FRAME_STATS", Path("stats.json")}});
    nlohmann::json played = Report(window, "window.json");
    ASSERT_TRUE(played.is_object()) << window.err;

    std::ifstream in(harness.dir() / "game.txt");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "seed 11");

    std::filesystem::remove_all(harness.dir() / "save");  // the same (empty) progress to start
    Outcome replay =
        harness.RunWithoutDisplay({"--headless", "--input-script", Path("game.txt"), "--seconds",
                                   "80", "--report", Path("replay.json")});
    nlohmann::json replayed = Report(replay, "replay.json");
    EXPECT_EQ(played, replayed);
    for (const char* key : {"landings", "allScores", "money", "gamesEnded"})
        EXPECT_EQ(played[key], replayed[key]) << key;
    EXPECT_GT(played["landings"].get<int>(), 0) << played.dump();
    EXPECT_GT(played["gamesEnded"].get<int>(), 0) << played.dump();
}

INSTANTIATE_TEST_SUITE_P(Games, WindowReplay,
                         testing::Values(ReplayCase{"endless", "0.1", "endless"},
                                         ReplayCase{"story", "0.3", "story"}),
                         [](const testing::TestParamInfo<ReplayCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace window_replay_test
