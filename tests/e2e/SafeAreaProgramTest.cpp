/*
 * Checks where the game program puts its buttons on two screen shapes, reading their rectangles
 * from its JSON report. Find looks up a button by path, ExpectInsideTheSafeArea holds a report's
 * buttons against the notch and the home bar, and Taps turns rectangles into an input script for a
 * later run. The first test chains launches this way: one report tells where to tap, and the run
 * that follows the script is checked in turn. Launches within a test share a save folder, so coins
 * and purchases carry over.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/E2eGame.h"
#include "e2e/E2eProgram.h"

namespace safe_area_program_test {
namespace {

/// The game screen a --screen of 1080 x 2340 (19.5:9) gives, and a notch and a
/// home bar as a phone of that shape has them, in its pixels.
constexpr double kWidth = 1080, kHeight = 2340, kTop = 141, kBottom = 102;

// Returns a pointer into `report`, or null if no button has that path, so the report must outlive
// the result. It must also hold a "buttons" entry, because operator[] on a const JSON object
// cannot add one.
const nlohmann::json* Find(const nlohmann::json& report, const std::string& path) {
    for (const auto& b : report["buttons"])
        if (b["path"] == path) return &b;
    return nullptr;
}

/// Every button in the report lies inside the safe area, except a band across
/// the whole width (a backdrop that closes a panel, wherever it is tapped).
void ExpectInsideTheSafeArea(const nlohmann::json& report, const std::string& when) {
    ASSERT_TRUE(report.is_object()) << when;
    for (const auto& b : report["buttons"]) {
        const double x = b["x"], y = b["y"], w = b["width"], h = b["height"];
        if (x <= 0.0 && x + w >= kWidth) continue;
        EXPECT_GE(x, 0.0) << when << ": " << b.dump();
        EXPECT_LE(x + w, kWidth) << when << ": " << b.dump();
        // y grows upwards from the lower edge: the home bar takes 0 to 102, and no button may
        // reach above 2340 - 141 = 2199.
        EXPECT_GE(y, kBottom) << when << ": " << b.dump();
        EXPECT_LE(y + h, kHeight - kTop) << when << ": " << b.dump();
    }
}

/// Taps at the middles of the named buttons of `where`, one every `gap` seconds from `at`.
std::string Taps(const nlohmann::json& where, const std::vector<std::string>& paths, double at,
                 double gap) {
    std::ostringstream script;
    for (const std::string& path : paths) {
        const nlohmann::json* b = Find(where, path);
        // A missing button fails the test but the loop goes on; `at` does not advance, so the next
        // tap takes over its time.
        if (!b) {
            ADD_FAILURE() << path << " is not in the report";
            continue;
        }
        // A button at x 930 with width 100 is tapped at 980.
        const double x = (*b)["x"].get<double>() + 0.5 * (*b)["width"].get<double>();
        const double y = (*b)["y"].get<double>() + 0.5 * (*b)["height"].get<double>();
        script << at << " down " << x << " " << y << "\n"
               << at + 0.05 << " up " << x << " " << y << "\n";
        at += gap;
    }
    return script.str();
}

TEST(SafeAreaProgram, OnA19point5To9PhoneEveryReportedButtonLiesInsideTheSafeArea) {
    e2e::SaveDir dir("safe-area");
    dir.SaveMoney(20000);
    const std::string phone =
        "--seed 3 --screen 1080x2340 --safe-area 141,102 --save-dir " + dir.path().string();
    const nlohmann::json menu = e2e::RunProgram(phone + " --seconds 0.2");
    ExpectInsideTheSafeArea(menu, "the start menu");
    ExpectInsideTheSafeArea(e2e::RunProgram(phone + " --mode story --seconds 1"), "story play");
    ExpectInsideTheSafeArea(e2e::RunProgram(phone + " --mode endless --autoplay --games 1"),
                            "the end of an endless game");
    // Without a minimum, a report with an empty button list would pass the loop above unchecked.
    EXPECT_GE(menu["buttons"].size(), 7u);

    // The report's rectangles are where a script's taps find the buttons.
    const std::string script = (dir.path() / "taps.txt").string();
    // The temporary stream closes at the end of the statement, so the script is fully written
    // before the program reads it.
    std::ofstream(script) << Taps(menu, {"/Canvas/StartMenu/BallShopButton"}, 0.5, 0.0);
    const nlohmann::json shop = e2e::RunProgram(phone + " --seconds 3.5 --input-script " + script);
    ASSERT_NE(Find(shop, "/Canvas/BallShop/Close"), nullptr) << shop.dump();
    ExpectInsideTheSafeArea(shop, "the ball shop");
    std::ofstream(script) << Taps(menu, {"/Canvas/StartMenu/StickShopButton"}, 0.5, 0.0);
    const nlohmann::json sticks = e2e::RunProgram(phone + " --seconds 2 --input-script " + script);
    ASSERT_NE(Find(sticks, "/Canvas/StickShop/BuyMedium"), nullptr) << sticks.dump();
    ExpectInsideTheSafeArea(sticks, "the stick shop");
    std::ofstream(script) << Taps(menu, {"/Canvas/StartMenu/StickShopButton"}, 0.5, 0.0) +
                                 Taps(sticks, {"/Canvas/StickShop/BuyMedium"}, 1.0, 0.0);
    // The balance is compared with the previous run's report rather than with 20000, since the
    // endless game played earlier on this save may have added coins.
    EXPECT_EQ(e2e::RunProgram(phone + " --seconds 1.5 --input-script " + script)["money"],
              sticks["money"].get<int>() - 3000);  // Medium's price
}

TEST(SafeAreaProgram, TheReferenceScreenReportsTheRectanglesItAlwaysHad) {
    e2e::SaveDir dir("reference");
    const nlohmann::json menu =
        e2e::RunProgram("--seed 3 --seconds 0.2 --save-dir " + dir.path().string());
    struct Case {
        const char* path;
        double x, y, width, height;
    };
    // The start menu as laid out on a 1080 x 1920 screen before panels stretched.
    const Case cases[] = {
        {"/Canvas/StartMenu/ResetStoryButton", 55, 105, 440, 110},
        {"/Canvas/StartMenu/DeleteSavesButton", 585, 105, 440, 110},
        {"/Canvas/StartMenu/Settings", 930, 1760, 100, 100},
        {"/Canvas/StartMenu/StoryButton", 220, 930, 640, 180},
    };
    for (const Case& c : cases) {
        const nlohmann::json* b = Find(menu, c.path);
        ASSERT_NE(b, nullptr) << c.path;
        EXPECT_DOUBLE_EQ((*b)["x"].get<double>(), c.x) << c.path;
        EXPECT_DOUBLE_EQ((*b)["y"].get<double>(), c.y) << c.path;
        EXPECT_DOUBLE_EQ((*b)["width"].get<double>(), c.width) << c.path;
        EXPECT_DOUBLE_EQ((*b)["height"].get<double>(), c.height) << c.path;
    }
}

TEST(SafeAreaProgram, AnySizeOfOneShapeReportsTheSameGameScreen) {
    e2e::SaveDir dir("one-shape");
    const std::string run = "--seed 3 --seconds 0.2 --safe-area 141,102 --save-dir " +
                            dir.path().string() + " --screen ";
    const nlohmann::json full = e2e::RunProgram(run + "1080x2340");
    // 360 x 780 is a third of 1080 x 2340. The safe area argument stays the same, so its insets
    // count in game screen pixels, not in those of the smaller size.
    const nlohmann::json third = e2e::RunProgram(run + "360x780");
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(full["buttons"].empty());
    EXPECT_EQ(third["buttons"], full["buttons"]);
}

}  // namespace
}  // namespace safe_area_program_test
