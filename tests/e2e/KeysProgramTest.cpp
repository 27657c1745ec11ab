#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "e2e/E2eGame.h"
#include "e2e/E2eProgram.h"

namespace keys_program_test {
namespace {

/// The first story level played from the start menu with the keyboard alone:
/// Down shows the focus (on STORY, nearest the middle), Enter presses it, then
/// each shot is lined up with the arrows (left and right turn the aim, up and
/// down set the pull, both kept from shot to shot) and let go with Space, one
/// shot to each platform in turn up to the finish.
const char* const kKeyWin =
    "0.5 key down Down\n"
    "0.55 key up Down\n"
    "0.6 key down Enter\n"
    "0.65 key up Enter\n"
    "2.0000 key down Right\n"
    "2.4500 key up Right\n"
    "2.5000 key down Down\n"
    "2.6500 key up Down\n"
    "2.8000 key down Space\n"
    "2.8500 key up Space\n"
    "6.8500 key down Left\n"
    "7.4500 key up Left\n"
    "7.5000 key down Up\n"
    "7.5500 key up Up\n"
    "7.7000 key down Space\n"
    "7.7500 key up Space\n"
    "11.7500 key down Left\n"
    "12.5500 key up Left\n"
    "12.6000 key down Up\n"
    "12.6500 key up Up\n"
    "12.8000 key down Space\n"
    "12.8500 key up Space\n"
    "16.8500 key down Right\n"
    "17.2000 key up Right\n"
    "17.2500 key down Down\n"
    "17.3000 key up Down\n"
    "17.4500 key down Space\n"
    "17.5000 key up Space\n"
    "21.5000 key down Right\n"
    "23.0500 key up Right\n"
    "23.1000 key down Down\n"
    "23.1500 key up Down\n"
    "23.3000 key down Space\n"
    "23.3500 key up Space\n";

std::string Write(const e2e::SaveDir& dir, const std::string& name, const std::string& text) {
    const std::string file = (dir.path() / name).string();
    std::ofstream(file) << text;
    return file;
}

TEST(KeysProgram, TheKeyboardAloneWinsTheFirstStoryLevelFromTheStartMenu) {
    e2e::SaveDir dir("keys-win");
    const std::string script = Write(dir, "keys.txt", kKeyWin);
    const nlohmann::json report = e2e::RunProgram("--seed 1 --seconds 26 --input-script " + script +
                                                  " --save-dir " + dir.path().string());
    EXPECT_EQ(report["mode"], "story");
    EXPECT_EQ(report["state"], "Win");
    EXPECT_EQ(report["wins"], 1);
    EXPECT_EQ(report["shots"], 5) << "every Space in play is one shot";
}

TEST(KeysProgram, ARecordingOfAKeyGameReplaysToTheSameWinWithoutAKey) {
    e2e::SaveDir played("keys-record"), replayed("keys-replay");
    const std::string script = Write(played, "keys.txt", kKeyWin);
    const std::string recording = (played.path() / "recorded.txt").string();
    const nlohmann::json first =
        e2e::RunProgram("--seed 1 --seconds 26 --input-script " + script + " --record " +
                        recording + " --save-dir " + played.path().string());
    std::ifstream in(recording);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(" key "), std::string::npos)
        << "the keys are heard as the touches they make";
    const nlohmann::json again = e2e::RunProgram("--seconds 26 --input-script " + recording +
                                                 " --save-dir " + replayed.path().string());
    EXPECT_EQ(first["state"], "Win");
    for (const char* field : {"state", "wins", "shots", "landings", "allScores", "ball", "money"})
        EXPECT_EQ(again[field], first[field]) << field;
}

/// The key win with a hop first: the gentlest pull lets the ball drop back
/// onto the start platform without leaving its score zone, the pull is set
/// back, and the same shots follow 6 s later.
std::string HopThenKeyWin() {
    std::istringstream lines(kKeyWin);
    std::ostringstream out;
    std::string line;
    for (int i = 0; std::getline(lines, line); ++i) {
        if (i == 4)
            out << "2.0 key down Down\n2.9 key up Down\n3.0 key down Space\n3.05 key up Space\n"
                << "4.0 key down Up\n4.9 key up Up\n";
        std::istringstream fields(line);
        double at = 0.0;
        std::string rest;
        fields >> at;
        std::getline(fields, rest);
        out << (i < 4 ? at : at + 6.0) << rest << "\n";
    }
    return out.str();
}

/// What the landing hub tells of a game: every landing, and every landing its
/// points were booked with.
struct Landings {
    std::vector<game::Platform*> landed, booked;
    void OnLanded(game::Platform* p) { landed.push_back(p); }
    void OnBooked(game::Platform* p) { booked.push_back(p); }
};

TEST(KeysProgram, AHopBackOntoTheStartPlatformStillLeavesEachLaterLandingItsOwnPoints) {
    e2e::SaveDir dir("keys-hop");
    e2e::Game game(dir, {.seed = 1});
    app::InputScript script = app::InputScript::Parse(HopThenKeyWin(), "hop");
    auto* hub = game.Find<game::EventQueueController>();
    Landings seen;
    hub->PlatformLandEvent.Add(&seen, &Landings::OnLanded);
    hub->EndOnLand.Add(&seen, &Landings::OnBooked);
    while (game.engine().time().time < 34.0) {
        script.PushDue(game.engine().time().time + e2e::Game::kFrame, game.engine().input());
        game.FrameWithoutBot();
    }
    // The win comes only with points booked on the finish platform.
    EXPECT_EQ(game.state(), game::GameState::Win);
    EXPECT_EQ(game.tally().wins, 1);
    EXPECT_EQ(game.tally().losses, 0);
    ASSERT_EQ(seen.landed.size(), 6u) << "the hop and five shots";
    // The hop books nothing; each shot's points go with its own landing.
    const std::vector<game::Platform*> shots(seen.landed.begin() + 1, seen.landed.end());
    EXPECT_EQ(std::count(shots.begin(), shots.end(), seen.landed[0]), 0) << "the hop is the first";
    EXPECT_EQ(seen.booked, shots);
}

/// Key presses, one every 0.2 s from 0.5 s: down, and up 0.05 s later.
std::string Presses(const std::vector<std::string>& keys, double from = 0.5) {
    std::ostringstream lines;
    double at = from;
    for (const std::string& key : keys) {
        lines << at << " key down " << key << "\n" << at + 0.05 << " key up " << key << "\n";
        at += 0.2;
    }
    return lines.str();
}

/// The screens whose buttons the report lists (the canvas's children holding them).
std::set<std::string> Screens(const nlohmann::json& report) {
    std::set<std::string> screens;
    for (const auto& b : report["buttons"]) {
        const std::string path = b["path"].get<std::string>();  // "/Canvas/<screen>/..."
        screens.insert(path.substr(8, path.find('/', 8) - 8));
    }
    return screens;
}

TEST(KeysProgram, ArrowsAndEnterOpenEachPanelOfTheStartMenuAndEscapeClosesIt) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;  // from the start menu; the first only shows the focus
        std::string open;               // a button the report lists only while it is open
    };
    const Case cases[] = {
        {"the ball shop", {"Down", "Up", "Enter"}, "/Canvas/BallShop/Close"},
        {"the stick shop", {"Down", "Up", "Right", "Enter"}, "/Canvas/StickShop/Close"},
        {"the settings", {"Down", "Up", "Right", "Up", "Enter"}, "/Canvas/StartMenu/SettingsBack"},
    };
    for (const Case& c : cases) {
        e2e::SaveDir dir("keys-panels");
        auto lists = [&](const nlohmann::json& report) {
            for (const auto& b : report["buttons"])
                if (b["path"] == c.open) return true;
            return false;
        };
        const std::string opened = Presses(c.keys);
        const nlohmann::json open =
            e2e::RunProgram("--seed 1 --seconds 2.5 --input-script " +
                            Write(dir, "open.txt", opened) + " --save-dir " + dir.path().string());
        EXPECT_TRUE(lists(open)) << c.name << " is open";
        const nlohmann::json closed =
            e2e::RunProgram("--seed 1 --seconds 4 --input-script " +
                            Write(dir, "closed.txt", opened + Presses({"Escape"}, 2.5)) +
                            " --save-dir " + dir.path().string());
        EXPECT_FALSE(lists(closed)) << c.name << " is closed by Escape";
        EXPECT_EQ(Screens(closed), std::set<std::string>{"StartMenu"}) << c.name;
    }
}

TEST(KeysProgram, PadsComingAndGoingAndUnknownKeysLeaveNothingHeldOrStuck) {
    // Each pair plays alike: what a pad held when it went is let go as if released.
    struct Case {
        const char* name;
        std::string rough;  // after STORY is pressed by keys at 0.6 s
        std::string clean;
        int shots;
    };
    const Case cases[] = {
        {"unknown keys and buttons",
         "2 key down F13\n2.1 key up F13\n2.2 pad 0 button down Guide\n2.3 key down Tab\n"
         "2.5 key down Space\n2.55 key up Space\n",
         "2.5 key down Space\n2.55 key up Space\n", 1},
        {"a pad pulled out while it holds the aim turning",
         "2 pad 0 added\n2.1 pad 0 button down DpadRight\n2.3 pad 0 removed\n"
         "3 key down Space\n3.05 key up Space\n",
         "2 pad 0 added\n2.1 pad 0 button down DpadRight\n2.3 pad 0 button up DpadRight\n"
         "3 key down Space\n3.05 key up Space\n",
         1},
        {"two pads: the stick of the one pulled out no longer aims, the other shoots",
         "2 pad 0 added\n2 pad 1 added\n2.1 pad 0 axis leftx 0.6\n2.2 pad 0 removed\n"
         "2.3 key down Left\n2.6 key up Left\n2.8 pad 1 button down A\n2.85 pad 1 button up A\n",
         "2 pad 0 added\n2 pad 1 added\n2.1 pad 0 axis leftx 0.6\n2.2 pad 0 axis leftx 0\n"
         "2.3 key down Left\n2.6 key up Left\n2.8 pad 1 button down A\n2.85 pad 1 button up A\n",
         1},
        {"a pad plugged in and out again and again",
         "2 pad 3 added\n2.1 pad 3 removed\n2.2 pad 3 added\n2.3 pad 3 removed\n"
         "2.4 pad 3 removed\n2.5 pad 9 button up B\n",
         "", 0},
    };
    const std::string story =
        "0.5 key down Down\n0.55 key up Down\n0.6 key down Enter\n0.65 key up Enter\n";
    for (const Case& c : cases) {
        e2e::SaveDir rough("keys-rough"), clean("keys-clean");
        auto play = [&](const e2e::SaveDir& dir, const std::string& lines) {
            const std::string script = Write(dir, "pads.txt", story + lines);
            return e2e::RunProgram("--seed 1 --seconds 6 --input-script " + script +
                                   " --save-dir " + dir.path().string());
        };
        const nlohmann::json a = play(rough, c.rough), b = play(clean, c.clean);
        EXPECT_EQ(a["shots"], c.shots) << c.name;
        for (const char* field : {"state", "shots", "ball", "landings"})
            EXPECT_EQ(a[field], b[field]) << c.name << ": " << field;
    }
}

}  // namespace
}  // namespace keys_program_test
