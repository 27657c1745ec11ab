/*
 * Runs the game program as a separate process and checks the JSON report it prints when it ends.
 * Each test has a save folder of its own, so progress passes only between launches that are given
 * the same folder, as the first test does on purpose.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/E2eGame.h"
#include "e2e/E2eProgram.h"

namespace program_test {
namespace {

using e2e::RunProgram;

TEST(Program, TheBotWinsTheFirstLevelAndTheNextLaunchOpensOnTheMenu) {
    e2e::SaveDir dir("run-story");
    const std::string save = " --save-dir " + dir.path().string();
    nlohmann::json report = RunProgram("--autoplay --mode story --seed 4" + save);
    EXPECT_EQ(report["state"], "Win");
    EXPECT_EQ(report["level"], 1);
    EXPECT_EQ(report["wins"], 1);
    EXPECT_EQ(report["gamesEnded"], 1);
    // The bot watched the x5 advert on the end panel.
    EXPECT_EQ(report["money"], 5 * report["allScores"].get<int>());
    // A new process on the same folder, without the bot: it plays nothing, so its level and money
    // can only come from the save.
    nlohmann::json relaunch = RunProgram("--frames 5" + save);
    EXPECT_EQ(relaunch["state"], "Start");
    EXPECT_EQ(relaunch["level"], 1);
    EXPECT_EQ(relaunch["money"], report["money"]);
}

TEST(Program, AWeakBotsEndlessGameEndsOverWithItsPointsAsCoins) {
    e2e::SaveDir dir("run-endless");
    nlohmann::json report = RunProgram(
        "--autoplay=0.3 --mode endless --games 1 --seed 9 --save-dir " + dir.path().string());
    EXPECT_EQ(report["state"], "Lose");
    EXPECT_EQ(report["mode"], "endless");
    EXPECT_EQ(report["gamesEnded"], 1);
    EXPECT_EQ(report["losses"], 1);
    EXPECT_EQ(report["wins"], 0);
    // The points count once here, against five times in the story win above.
    EXPECT_EQ(report["money"], report["allScores"]);
    EXPECT_EQ(report["level"], 0);
}

TEST(Program, ModeWithoutTheBotPressesTheStartScreensButton) {
    e2e::SaveDir dir("run-mode");
    // Without the bot, --mode presses the start screen's button: one story game.
    nlohmann::json report =
        RunProgram("--mode story --frames 30 --save-dir " + dir.path().string());
    EXPECT_EQ(report["state"], "Play");
    EXPECT_EQ(report["mode"], "story");
}

TEST(Program, TheBotPlaysTheSameGameForTheSameSeed) {
    auto play = [](const std::string& seed) {
        e2e::SaveDir dir("run-seed-" + seed);
        nlohmann::json report = RunProgram("--autoplay=0.6 --mode endless --games 1 --seed " +
                                           seed + " --save-dir " + dir.path().string());
        report.erase("wallTime");
        // The seed is dropped so that runs with 13 and 14 must differ in the game itself, not just
        // in the echoed argument; wallTime differs even between equal games.
        report.erase("seed");
        return report;
    };
    const nlohmann::json first = play("13");
    EXPECT_EQ(first["gamesEnded"], 1);
    EXPECT_EQ(play("13"), first);
    EXPECT_NE(play("14"), first);
}

}  // namespace
}  // namespace program_test
