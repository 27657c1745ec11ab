/*
 * Plays through both shops using only the program's own reports and scripted taps. Program.Run
 * writes the taps to a file, launches the game and remembers the rectangles of the buttons
 * reported at its end, which later runs use for their taps. A run therefore has to end on a screen
 * before a button of that screen can be tapped. Each launch begins anew at the start screen, while
 * money, skins and sticks persist in the save folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/E2eGame.h"
#include "e2e/E2eProgram.h"

namespace shop_program_test {
namespace {

/// The program, run headless again and again on one save folder, with taps
/// written as input scripts at the places its own reports give.
class Program {
public:
    explicit Program(const e2e::SaveDir& dir) : _dir(dir) {}

    /// Runs with `taps` (seconds, button path) for `seconds` of game time; every
    /// path must have been in an earlier report, which gave its rectangle.
    nlohmann::json Run(const std::vector<std::pair<double, std::string>>& taps, double seconds) {
        std::ostringstream script;
        for (const auto& [at, path] : taps) {
            auto it = _where.find(path);
            // An unknown path ends the call before the program is launched, so the save stays as
            // it was.
            if (it == _where.end()) {
                ADD_FAILURE() << path << " was in no report";
                return {};
            }
            const nlohmann::json& b = it->second;
            const double x = b["x"].get<double>() + 0.5 * b["width"].get<double>();
            const double y = b["y"].get<double>() + 0.5 * b["height"].get<double>();
            script << at << " down " << x << " " << y << "\n"
                   << at + 0.05 << " up " << x << " " << y << "\n";
        }
        const std::string file = (_dir.path() / "taps.txt").string();
        std::ofstream(file) << script.str();
        nlohmann::json report =
            e2e::RunProgram("--seed 3 --seconds " + std::to_string(seconds) + " --input-script " +
                            file + " --save-dir " + _dir.path().string());
        // Output that did not parse is no object and is skipped. Otherwise entries are added or
        // replaced but never removed, so buttons of screens seen earlier stay known.
        if (report.is_object())
            for (const auto& b : report["buttons"]) _where[b["path"].get<std::string>()] = b;
        return report;
    }

private:
    // Held by reference: the SaveDir must outlive this object.
    const e2e::SaveDir& _dir;
    std::map<std::string, nlohmann::json> _where;
};

TEST(ShopProgram, TapsOnReportedButtonsBuyASkinAndTheMediumStickAndARelaunchReportsTheSame) {
    e2e::SaveDir dir("shop-program");
    dir.SaveMoney(20000);
    Program game(dir);
    const std::string shop = "/Canvas/BallShop/", sticks = "/Canvas/StickShop/";
    const std::string balls = "/Canvas/StartMenu/BallShopButton";
    const std::string stickButton = "/Canvas/StartMenu/StickShopButton";

    game.Run({}, 0.2);  // the start screen's buttons
    // Buys nothing; it ends with the shop open so that BuyRandom's rectangle is known to the next
    // run.
    nlohmann::json opened = game.Run({{0.5, balls}}, 3.5);
    EXPECT_EQ(opened["money"], 20000);
    nlohmann::json bought = game.Run({{0.5, balls}, {3.5, shop + "BuyRandom"}}, 4.0);
    EXPECT_EQ(bought["money"], 15000);
    ASSERT_EQ(bought["balls"]["open"].size(), 2u);
    const std::string fresh = bought["balls"]["open"][1];
    // The skin's rectangle comes from the run before. The last tap leaves the stick shop open at
    // the end, which gives the next run its buy and select buttons.
    nlohmann::json chosen = game.Run(
        {{0.5, balls}, {3.5, shop + "Skin" + fresh}, {3.7, shop + "Close"}, {5.0, stickButton}},
        5.5);
    EXPECT_EQ(chosen["balls"]["current"], fresh);
    EXPECT_EQ(chosen["money"], 15000);
    nlohmann::json medium = game.Run({{0.5, stickButton},
                                      {1.0, sticks + "BuyMedium"},
                                      {1.5, sticks + "BuyMedium"},
                                      {2.0, sticks + "SelectMedium"}},
                                     2.5);
    EXPECT_EQ(medium["money"], 12000);  // Medium's 3000, once
    EXPECT_EQ(medium["sticks"]["bought"], nlohmann::json::array({"Medium"}));
    EXPECT_EQ(medium["sticks"]["current"], "Medium");

    nlohmann::json relaunch = game.Run({}, 0.1);
    EXPECT_EQ(relaunch["money"], 12000);
    EXPECT_EQ(relaunch["balls"], medium["balls"]);
    EXPECT_EQ(relaunch["sticks"], medium["sticks"]);
    EXPECT_EQ(relaunch["balls"]["open"].size(), 2u);
}

}  // namespace
}  // namespace shop_program_test
