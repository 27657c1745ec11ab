#include <gtest/gtest.h>

#include <fstream>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "WindowHarness.h"

namespace window_smoke_test {
namespace {

using windowtest::Outcome;
using windowtest::Picture;
using windowtest::WindowHarness;

/// Each test gets a scratch directory and skips where no X server can be faked.
class WindowSmoke : public windowtest::WindowTest {};

TEST_F(WindowSmoke, SixtyFramesOfTheGameDrawAPictureThatIsNotOneColour) {
    Outcome run = harness.Run({"--frames", "60", "--mute", "--screenshot", Path("shot.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("GL error"), std::string::npos) << run.err;
    Picture picture = WindowHarness::LoadPng(Path("shot.png"));
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
    // Not one flat colour: at least a sky gradient and something lit in it.
    EXPECT_GE(picture.DistinctColours(), 8u);
}

TEST_F(WindowSmoke, TheFixtureSceneShowsTheCourseBallAndTargets) {
    harness.Write("scene.json", WindowHarness::ShotScene());
    Outcome run = harness.Run({"--scene", Path("scene.json"), "--frames", "30", "--mute",
                               "--screenshot", Path("shot.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Picture picture = WindowHarness::LoadPng(Path("shot.png"));
    ASSERT_FALSE(picture.empty());
    EXPECT_GT(picture.DistinctColours(), 150u);
    // The sky is bright blue at the top; the near platform's rings are below the middle.
    unsigned sky = picture.At(picture.width / 2, 10);
    EXPECT_GT(sky & 0xFF, (sky >> 16) & 0xFF) << std::hex << sky;
    EXPECT_NE(picture.At(picture.width / 2, picture.height * 2 / 3), sky);
}

/// Who makes the script's drag, and whether the game must see it.
struct PointerCase {
    const char* source;
    int shots;
};

class WindowPointer : public WindowSmoke, public testing::WithParamInterface<PointerCase> {};

TEST_P(WindowPointer, ADragSentAsWindowEventsShootsOnlyWhenItIsReal) {
    harness.Write("scene.json", WindowHarness::ShotScene());
    harness.Write("drag.txt", WindowHarness::DragScript());
    Outcome run = harness.Run({"--scene", Path("scene.json"), "--input-script", Path("drag.txt"),
                               "--seconds", "1.6", "--mute", "--report", Path("report.json")},
                              {{"SKYPUTT_TEST_POINTER", GetParam().source}});
    nlohmann::json report = Report(run);
    ASSERT_TRUE(report.is_object()) << run.err;
    EXPECT_EQ(report["shots"], GetParam().shots) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Sources, WindowPointer,
                         testing::Values(PointerCase{"mouse", 1}, PointerCase{"finger", 1},
                                         // SDL's mouse-from-touch and touch-from-mouse echoes
                                         PointerCase{"synthetic", 0}),
                         [](const auto& info) { return std::string(info.param.source); });

TEST_F(WindowSmoke, ADragThatBeginsOnAButtonBelongsToTheButtonAndDoesNotShoot) {
    harness.Write("scene.json", WindowHarness::ShotScene(true));
    harness.Write("drag.txt", WindowHarness::DragScript());
    Outcome run = harness.Run({"--scene", Path("scene.json"), "--input-script", Path("drag.txt"),
                               "--seconds", "1.6", "--mute", "--report", Path("report.json")});
    nlohmann::json report = Report(run);
    ASSERT_TRUE(report.is_object()) << run.err;
    EXPECT_EQ(report["shots"], 0) << run.err;
}

TEST_F(WindowSmoke, AnyWindowShapeIsFilledWholeAndTheDragStillShoots) {
    harness.Write("scene.json", WindowHarness::ShotScene());
    harness.Write("drag.txt", WindowHarness::DragScript());
    struct Case {
        const char* window;
        glm::ivec2 size;
    };
    // Landscape (wider than 9:16) and a 19.5:9 phone (taller).
    for (const Case& c : {Case{"800x600", {800, 600}}, Case{"360x780", {360, 780}}}) {
        Outcome run =
            harness.Run({"--scene", Path("scene.json"), "--window", c.window, "--input-script",
                         Path("drag.txt"), "--seconds", "1.6", "--mute", "--screenshot",
                         Path("shot.png"), "--report", Path("report.json")});
        nlohmann::json report = Report(run);
        EXPECT_EQ(report["shots"], 1) << c.window;
        Picture picture = WindowHarness::LoadPng(Path("shot.png"));
        ASSERT_EQ(picture.width, c.size.x) << c.window;
        ASSERT_EQ(picture.height, c.size.y) << c.window;
        // No bars: the sky reaches every edge, lighter toward the horizon than at the top.
        const unsigned clear = 0x141c33;  // what the window is cleared to
        for (glm::ivec2 at :
             {glm::ivec2(1, 1), glm::ivec2(c.size.x - 2, 1), glm::ivec2(1, c.size.y / 2),
              glm::ivec2(c.size.x - 2, c.size.y / 2), glm::ivec2(c.size.x / 2, 1)})
            EXPECT_NE(picture.At(at.x, at.y), clear) << c.window << " at " << at.x << "," << at.y;
    }
}

TEST_F(WindowSmoke, MinimisedTheGameSavesAndStopsItsClockUntilItIsBack) {
    harness.Write("scene.json", WindowHarness::ShotScene());
    Outcome run = harness.Run({"--scene", Path("scene.json"), "--seconds", "1.2", "--mute",
                               "--verbose", "--report", Path("report.json")},
                              {{"SKYPUTT_TEST_MINIMISE", "0.4:1.0"}});
    nlohmann::json report = Report(run);
    ASSERT_TRUE(report.is_object()) << run.err;
    EXPECT_NE(run.err.find("progress saved, game paused"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("game resumes"), std::string::npos) << run.err;
    // A second away is a second of wall time that is no game time.
    EXPECT_GE(report["wallTime"].get<double>() - report["gameTime"].get<double>(), 0.9)
        << report.dump();
}

TEST_F(WindowSmoke, OpenGlEsShadersDrawTheSameCourse) {
    harness.Write("scene.json", WindowHarness::ShotScene());
    Outcome run = harness.Run({"--scene", Path("scene.json"), "--frames", "20", "--mute",
                               "--verbose", "--screenshot", Path("shot.png")},
                              {{"SKYPUTT_GLES", "1"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("OpenGL ES"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("GL error"), std::string::npos) << run.err;
    EXPECT_GT(WindowHarness::LoadPng(Path("shot.png")).DistinctColours(), 150u);
}

TEST_F(WindowSmoke, ABadSceneFailsBeforeAnyWindowOpens) {
    harness.Write("scene.json", "{ \"objects\": 3 }");
    Outcome run = harness.Run({"--scene", Path("scene.json"), "--frames", "5", "--mute"});
    EXPECT_EQ(run.exitCode, 3) << run.err;
    // The load's message comes through though the load ran beside the window's opening.
    EXPECT_NE(run.err.find(Path("scene.json") + ": /objects"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("no window"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace window_smoke_test
