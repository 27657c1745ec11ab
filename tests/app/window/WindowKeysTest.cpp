#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "WindowHarness.h"

namespace window_keys_test {
namespace {

using windowtest::Outcome;
using windowtest::Picture;
using windowtest::WindowHarness;

/// Each test gets a scratch directory and skips where no X server can be faked.
class WindowKeys : public windowtest::WindowTest {};

/// Pixels of the focus's yellow band (its dark rim around it) in a screenshot.
size_t FocusPixels(const Picture& picture) {
    size_t count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned c = picture.At(x, y);
            const unsigned r = c >> 16, g = (c >> 8) & 0xff, b = c & 0xff;
            count += r > 240 && g > 200 && g < 230 && b < 60;
        }
    return count;
}

TEST_F(WindowKeys, TheFirstKeyDrawsAFrameOnTheStartMenusMiddleButtonAndATouchTakesItAway) {
    harness.Write("shown.txt", "0.5 key down Down\n0.55 key up Down\n");
    harness.Write("hidden.txt",
                  "0.5 key down Down\n0.55 key up Down\n0.8 down 20 20\n0.85 up 20 20\n");
    for (const char* name : {"shown", "hidden"}) {
        Outcome run = harness.Run({"--seconds", "1.2", "--mute", "--seed", "1", "--save-dir",
                                   Path(std::string(name) + "-save"), "--input-script",
                                   Path(std::string(name) + ".txt"), "--screenshot",
                                   Path(std::string(name) + ".png")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    const size_t shown = FocusPixels(WindowHarness::LoadPng(Path("shown.png")));
    const size_t hidden = FocusPixels(WindowHarness::LoadPng(Path("hidden.png")));
    EXPECT_GT(shown, hidden + 1000)
        << "the frame's band around STORY: " << shown << " against " << hidden;
}

TEST_F(WindowKeys, APadPulledOutPausesTheWindowsGameUntilAKeyAndAKeyShotFliesAfter) {
    harness.Write("keys.txt",
                  "0.5 key down Down\n0.55 key up Down\n0.6 key down Enter\n0.65 key up Enter\n"
                  "1.0 pad 0 added\n1.1 pad 0 button down DpadLeft\n1.2 pad 0 removed\n"
                  "2.0 key down Left\n2.05 key up Left\n"  // resumes, and only resumes
                  "2.2 key down Space\n2.25 key up Space\n");
    Outcome run = harness.Run({"--seconds", "4", "--mute", "--verbose", "--seed", "1", "--save-dir",
                               Path("save"), "--input-script", Path("keys.txt"), "--report",
                               Path("report.json")});
    nlohmann::json report = Report(run);
    ASSERT_TRUE(report.is_object()) << run.err;
    EXPECT_NE(run.err.find("a pad was pulled out: progress saved, game paused"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("game resumes"), std::string::npos) << run.err;
    EXPECT_EQ(report["state"], "Play");
    EXPECT_EQ(report["shots"], 1);
}

}  // namespace
}  // namespace window_keys_test
