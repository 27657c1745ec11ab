#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "WindowHarness.h"

namespace window_run_link_test {
namespace {

using windowtest::Outcome;
using windowtest::Picture;
using windowtest::WindowHarness;

class WindowRunLink : public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!harness.Available(why)) GTEST_SKIP() << why;
    }
    nlohmann::json Read(const std::string& file) const {
        std::ifstream in(harness.dir() / file);
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string Path(const std::string& name) const { return (harness.dir() / name).string(); }

    WindowHarness harness{testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(WindowRunLink, AHeadlessGamesLinkReplaysInTheWindowToItsClaim) {
    Outcome recorded = harness.RunWithoutDisplay({"--headless", "--autoplay", "--mode", "story",
                                                  "--seed", "3", "--report", Path("game.json")});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const nlohmann::json game = Read("game.json");
    ASSERT_TRUE(game["lastRunLink"].is_string()) << game.dump();
    std::filesystem::remove_all(harness.dir() / "save");
    // Unpaced frames (the frame-stats hook) keep it short; a replay plays fixed frames.
    Outcome replay = harness.Run({"--replay", game["lastRunLink"].get<std::string>(), "--mute",
                                  "--report", Path("replay.json"), "--screenshot", Path("end.png")},
                                 {{"SKYPUTT_FRAME_STATS", Path("stats.json")}});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    const nlohmann::json replayed = Read("replay.json");
    ASSERT_TRUE(replayed.contains("replay")) << replayed.dump();
    EXPECT_TRUE(replayed["replay"]["matched"].get<bool>()) << replayed["replay"].dump();
    for (const char* key : {"allScores", "landings", "state"})
        EXPECT_EQ(replayed[key], game[key]) << key;
    EXPECT_GE(WindowHarness::LoadPng(Path("end.png")).DistinctColours(), 8u);
    // A replay neither makes nor locks a save folder.
    EXPECT_FALSE(std::filesystem::exists(harness.dir() / "save"));
}

TEST_F(WindowRunLink, ALinkTheWindowCannotReplayOpensTheMenuWithItsReason) {
    std::filesystem::remove_all(harness.dir() / "save");
    Outcome run = harness.Run({"--replay", "https://skyputt.example/play/#run=tQEBAAAA", "--mute",
                               "--seconds", "1", "--report", Path("menu.json")});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("skyputt: --replay: this link is damaged"), std::string::npos)
        << run.err;
    const nlohmann::json menu = Read("menu.json");
    EXPECT_EQ(menu["state"], "Start") << menu.dump();
    EXPECT_FALSE(menu.contains("replay"));
    EXPECT_FALSE(std::filesystem::exists(harness.dir() / "save"));
}

}  // namespace
}  // namespace window_run_link_test
