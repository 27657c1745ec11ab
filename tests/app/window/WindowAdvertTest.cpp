#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "WindowHarness.h"

namespace window_advert_test {
namespace {

using windowtest::Outcome;
using windowtest::Picture;
using windowtest::WindowHarness;

unsigned Red(unsigned c) {
    return c >> 16;
}
unsigned Green(unsigned c) {
    return (c >> 8) & 0xff;
}
unsigned Blue(unsigned c) {
    return c & 0xff;
}

// The bot wins the first level and asks for the x5 advert; the recording keeps
// the frames fixed, so 28 s in the advert is on screen, as headless.
TEST(WindowAdvert, ThePlayingAdvertCoversTheWindowWithItsCard) {
    WindowHarness harness("WindowAdvert");
    std::string why;
    if (!harness.Available(why)) GTEST_SKIP() << why;
    const std::string dir = harness.dir().string();
    Outcome run = harness.Run(
        {"--autoplay", "--mode", "story", "--seed", "4", "--seconds", "28", "--mute", "--record",
         dir + "/game.txt", "--screenshot", dir + "/shot.png", "--report", dir + "/report.json"},
        {{"SKYPUTT_FRAME_STATS", dir + "/stats.json"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(harness.dir() / "report.json");
    nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(report.is_object());
    ASSERT_EQ(report["ads"]["shown"], 1) << report.dump();
    ASSERT_EQ(report["ads"]["playedToEnd"], 0) << report.dump();
    Picture picture = WindowHarness::LoadPng(harness.dir() / "shot.png");
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    // The dark backdrop at the edges, over the whole game: no sky, no panel.
    for (auto [x, y] : {std::pair{8, 8}, std::pair{8, 950}, std::pair{530, 500}}) {
        const unsigned c = picture.At(x, y);
        EXPECT_LT(Red(c) + Green(c) + Blue(c), 3u * 60u)
            << std::hex << c << " at " << x << "," << y;
    }
    // The blue card in the middle, with the white countdown dial.
    const unsigned card = picture.At(70, 400);
    EXPECT_GT(Blue(card), 170u) << std::hex << card;
    EXPECT_LT(Red(card), 120u) << std::hex << card;
    const unsigned dial = picture.At(200, 470);
    EXPECT_GT(Red(dial) + Green(dial) + Blue(dial), 3u * 200u) << std::hex << dial;
}

}  // namespace
}  // namespace window_advert_test
