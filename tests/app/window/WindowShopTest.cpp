#include <gtest/gtest.h>

#include <string>

#include "WindowHarness.h"

namespace window_shop_test {
namespace {

using windowtest::Outcome;
using windowtest::Picture;
using windowtest::WindowHarness;

/// The colour's channels, 0..255.
struct Rgb {
    int r, g, b;
    explicit Rgb(unsigned c) : r((c >> 16) & 255), g((c >> 8) & 255), b(c & 255) {}
};

TEST(WindowShop, TheStartScreensButtonOpensTheBallShopInTheShippedScene) {
    WindowHarness harness{"WindowShopBallShop"};
    std::string why;
    if (!harness.Available(why)) GTEST_SKIP() << why;
    // The start screen's BALLS button, in input-script pixels of the reference screen.
    harness.Write("tap.txt", "0.5 down 370 1210\n0.55 up 370 1210\n");
    const std::string shot = (harness.dir() / "shot.png").string();
    Outcome run = harness.Run({"--seconds", "3.5", "--mute", "--input-script",
                               (harness.dir() / "tap.txt").string(), "--screenshot", shot});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Picture picture = WindowHarness::LoadPng(shot);
    ASSERT_FALSE(picture.empty());
    auto at = [&](float x, float y) {  // reference-screen units, origin lower-left
        return Rgb(picture.At(static_cast<int>(x / 1080.0f * picture.width),
                              static_cast<int>((1.0f - y / 1920.0f) * picture.height)));
    };
    // The random-unlock button has slid in, orange, at the lower left.
    Rgb random = at(240, 300);
    EXPECT_GT(random.r, 200);
    EXPECT_LT(random.b, 120);
    // The golf ball, open from the start, shows white in the grid's first place.
    Rgb golf = at(108, 1402);
    EXPECT_GT(golf.r + golf.g + golf.b, 3 * 170);
    // The panel covers the sky: below the grid is the shop's dark blue.
    Rgb back = at(540, 650);
    EXPECT_LT(back.r + back.g, 150);
    EXPECT_GT(back.b, back.r);
}

}  // namespace
}  // namespace window_shop_test
