/*
 * Checks the size of the game screen against the shape of the window it is shown in.
 * GameScreen::Of turns a window size into game pixels, ScreenFit maps window points to that
 * screen, and GameScreen::Scaled converts insets by the same ratio. The tests hold the three
 * together: a change to the size rule in Of shows up in the others too.
 */
#include "app/GameScreen.h"

#include <gtest/gtest.h>

#include "app/window/ScreenFit.h"

namespace game_screen_test {
namespace {

using app::GameScreen;
using app::ScreenFit;

TEST(GameScreen, TheReferenceGrowsAlongTheLongerSideToTheScreensShape) {
    struct Case {
        const char* name;
        glm::ivec2 shape;
        glm::ivec2 game;
    };
    // The screen is at least 1080 x 1920 and one of these sides stays exact. For 412 x 915 the
    // height is 1080 * 915 / 412 = 2398.5, rounded to 2399; for 800 x 600 the height stays 1920
    // and the width is 1920 * 800 / 600 = 2560.
    const Case cases[] = {
        {"9:16", {1080, 1920}, {1080, 1920}},
        {"9:16, the default window", {540, 960}, {1080, 1920}},
        {"19.5:9", {1080, 2340}, {1080, 2340}},
        {"19.5:9 in CSS pixels", {390, 845}, {1080, 2340}},
        {"20:9", {1080, 2400}, {1080, 2400}},
        {"20:9 at 412 points", {412, 915}, {1080, 2399}},
        {"tablet 3:4", {1536, 2048}, {1440, 1920}},
        {"square", {900, 900}, {1920, 1920}},
        {"landscape window", {800, 600}, {2560, 1920}},
        {"no size: the reference", {0, 0}, {1080, 1920}},
        {"no height", {540, 0}, {1080, 1920}},
    };
    for (const Case& c : cases) EXPECT_EQ(GameScreen::Of(c.shape), c.game) << c.name;
}

TEST(GameScreen, AWindowIsFilledWholeByItsGameScreen) {
    for (glm::ivec2 window : {glm::ivec2(540, 960), glm::ivec2(360, 780), glm::ivec2(412, 915),
                              glm::ivec2(800, 600), glm::ivec2(1536, 2048)}) {
        const glm::vec2 game(GameScreen::Of(window));
        ScreenFit fit = ScreenFit::Of(glm::vec2(window), game);
        EXPECT_EQ(fit.Viewport(), glm::ivec4(0, 0, window.x, window.y))
            << window.x << "x" << window.y;
        // The window's corners are the game screen's corners: no bars to tap in.
        glm::vec2 topLeft = fit.ToReference({0, 0});
        // Window y grows downwards and game y upwards, so the window's bottom right corner lands
        // at y = 0.
        glm::vec2 bottomRight = fit.ToReference(glm::vec2(window));
        EXPECT_NEAR(topLeft.x, 0.0f, 0.01f);
        EXPECT_NEAR(topLeft.y, game.y, 0.01f);
        EXPECT_NEAR(bottomRight.x, game.x, 0.01f);
        EXPECT_NEAR(bottomRight.y, 0.0f, 0.01f);
    }
}

TEST(GameScreen, InsetsInTheScreensOwnUnitsScaleToGamePixels) {
    // A 19.5:9 phone of 390 x 845 CSS pixels: a notch of 47, a home bar of 34.
    platform::ScreenInsets in = GameScreen::Scaled({47, 34, 0, 0}, {390, 845});
    EXPECT_NEAR(in.top, 47.0f * 2340.0f / 845.0f, 0.01f);
    EXPECT_NEAR(in.bottom, 34.0f * 2340.0f / 845.0f, 0.01f);
    EXPECT_FLOAT_EQ(in.left, 0.0f);
    platform::ScreenInsets side = GameScreen::Scaled({0, 21, 47, 47}, {845, 390});
    // On its side the screen is 1920 * 845 / 390 = 4160 wide, so 47 becomes about 231 game pixels.
    EXPECT_NEAR(side.left, 47.0f * GameScreen::Of({845, 390}).x / 845.0f, 0.01f);
    // A screen without a size has no ratio to scale by; the insets must come out as zero.
    platform::ScreenInsets none = GameScreen::Scaled({10, 10, 10, 10}, {0, 0});
    EXPECT_FLOAT_EQ(none.top + none.bottom + none.left + none.right, 0.0f);
}

}  // namespace
}  // namespace game_screen_test
