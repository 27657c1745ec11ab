#pragma once
// Runs the real program in a window under a virtual X server (xvfb-run), for
// the window's tests: its screenshots, its report and its sound file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ErrorLogCheck.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace windowtest {

/// What one windowed run left behind.
using Outcome = support::ProgramOutcome;

/// A decoded screenshot, RGB rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    bool empty() const { return rgb.empty(); }
    /// The colour at a pixel, as 0xRRGGBB.
    unsigned At(int x, int y) const;
    /// How many different colours (to 4 bits a channel) it holds.
    size_t DistinctColours() const;
};

/// The samples of a WAV file as floats in -1..1, all channels interleaved.
struct Sound {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples;
    float Peak() const;
};

/// A scratch directory and the means to run the program in it.
class WindowHarness {
public:
    /// False (with the reason) when the program or xvfb-run is not at hand.
    bool Available(std::string& why) const;
    explicit WindowHarness(const std::string& testName);
    /// Fails the test when a run printed an error line it did not declare.
    ~WindowHarness();
    /// The test provokes an error whose line contains `part` in one of its runs.
    void ExpectErrorLog(std::string part) { _errors.Expect(std::move(part)); }

    std::filesystem::path dir() const { return _dir.path(); }
    std::filesystem::path Write(const std::string& name, const std::string& text) const;
    /// Runs skyputt in a window with these arguments and extra environment.
    Outcome Run(std::vector<std::string> args,
                const std::map<std::string, std::string>& env = {}) const;

    /// Runs skyputt straight, not under a virtual X server, with the display
    /// variables taken out of its environment and `env` put in.
    Outcome RunWithoutDisplay(std::vector<std::string> args,
                              const std::map<std::string, std::string>& env = {}) const;

    static Picture LoadPng(const std::filesystem::path& file);
    static Sound LoadWav(const std::filesystem::path& file);
    /// A scene with a camera, a sun, two platforms, and the authored ball, sticks
    /// and shot objects: enough to drag and shoot. With `button`, a canvas with a
    /// button over the upper half of the screen, where the drag begins.
    static std::string ShotScene(bool button = false);
    /// A downward drag in reference pixels, released at 1.0 s.
    static std::string DragScript();

private:
    /// Spawns `command` with exactly the environment `vars`; waits for it.
    Outcome Spawn(std::vector<std::string> command,
                  const std::map<std::string, std::string>& vars) const;

    support::TempFolder _dir;
    std::string _bin;
    support::ErrorLogCheck _errors;
    mutable std::string _printed;  // what every run wrote to its standard error
};

/// A test with a scratch directory of its own, skipped where no X server can be faked.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!harness.Available(why)) GTEST_SKIP() << why;
    }
    /// The report a run that exits cleanly wrote to report.json.
    nlohmann::json Report(const Outcome& run) const {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::ifstream in(harness.dir() / "report.json");
        if (!in) return nlohmann::json();
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string Path(const std::string& name) const { return (harness.dir() / name).string(); }

    WindowHarness harness{testing::UnitTest::GetInstance()->current_test_info()->name()};
};

}  // namespace windowtest
