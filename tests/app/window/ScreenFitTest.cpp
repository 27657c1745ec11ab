#include "app/window/ScreenFit.h"

#include <gtest/gtest.h>

namespace screen_fit_test {
namespace {

using app::ScreenFit;

const glm::vec2 kReference{1080.0f, 1920.0f};

/// A window point and where the game must see it.
struct FitCase {
    const char* name;
    glm::vec2 window;
    glm::vec2 point;     // window points, y down
    glm::vec2 expected;  // reference pixels, y up
};

class ScreenFitCases : public testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitCases, WindowPointsLandOnTheReferenceScreen) {
    const FitCase& c = GetParam();
    ScreenFit fit = ScreenFit::Of(c.window, kReference);
    glm::vec2 at = fit.ToReference(c.point);
    EXPECT_NEAR(at.x, c.expected.x, 0.01f);
    EXPECT_NEAR(at.y, c.expected.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ScreenFitCases,
    testing::Values(
        // The default window is the reference at half size.
        FitCase{"HalfSizeCentre", {540, 960}, {270, 480}, {540, 960}},
        FitCase{"HalfSizeTopLeft", {540, 960}, {0, 0}, {0, 1920}},
        FitCase{"HalfSizeBottomRight", {540, 960}, {540, 960}, {1080, 0}},
        // A wide window has bars left and right: the screen is 337.5 wide from x = 231.25.
        FitCase{"WideLeftEdge", {800, 600}, {231.25f, 600}, {0, 0}},
        FitCase{"WideCentre", {800, 600}, {400, 150}, {540, 1440}},
        FitCase{"WideOnTheBarHeldToTheEdge", {800, 600}, {10, 300}, {0, 960}},
        // A tall window has bars above and below.
        FitCase{"TallCentre", {540, 1200}, {270, 600}, {540, 960}},
        FitCase{"TallAboveTheScreenHeldToTheTop", {540, 1200}, {270, 20}, {540, 1920}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenFit, ADragCoversTheSameReferencePixelsInAnyWindow) {
    for (glm::vec2 window :
         {glm::vec2(540, 960), glm::vec2(1080, 1920), glm::vec2(900, 900), glm::vec2(400, 1000)}) {
        ScreenFit fit = ScreenFit::Of(window, kReference);
        glm::vec2 from = fit.ToReference(fit.ToWindow({540, 1200}));
        glm::vec2 to = fit.ToReference(fit.ToWindow({540, 900}));
        EXPECT_NEAR(from.y - to.y, 300.0f, 0.01f) << window.x << "x" << window.y;
    }
}

TEST(ScreenFit, TheViewportIsTheFittedScreenInGlTerms) {
    // GL counts the viewport from the bottom; the bars split evenly.
    EXPECT_EQ(ScreenFit::Of({800, 600}, kReference).Viewport(), glm::ivec4(231, 0, 338, 600));
    EXPECT_EQ(ScreenFit::Of({540, 1200}, kReference).Viewport(), glm::ivec4(0, 120, 540, 960));
    EXPECT_EQ(ScreenFit::Of({540, 960}, kReference).Viewport(), glm::ivec4(0, 0, 540, 960));
}

TEST(ScreenFit, AWindowOfNoSizeStillMapsSomewhere) {
    ScreenFit fit = ScreenFit::Of({0, 0}, kReference);
    glm::vec2 at = fit.ToReference({0, 0});
    EXPECT_TRUE(at.x >= 0.0f && at.x <= 1080.0f && at.y >= 0.0f && at.y <= 1920.0f);
}

}  // namespace
}  // namespace screen_fit_test
