#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WindowHarness.h"

namespace {

using windowtest::Outcome;
using windowtest::Sound;
using windowtest::WindowHarness;

/// OpenAL Soft writes what it plays to a WAV file instead of a device when its
/// configuration (named by ALSOFT_CONF) says drivers=wave.
class WindowSound : public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // The skip returns from SetUp at once, so no files are written and the test body does not
        // run.
        if (!harness.Available(why)) GTEST_SKIP() << why;
        harness.Write("scene.json", WindowHarness::ShotScene());
        harness.Write("drag.txt", WindowHarness::DragScript());
        harness.Write("alsoft.conf", "drivers=wave\n[wave]\nfile=" + Path("out.wav") + "\n");
    }
    std::string Path(const std::string& name) const { return (harness.dir() / name).string(); }
    // The extra arguments follow the common ones, and `config` names a file in the harness's
    // directory, so a test can swap the audio setup without touching the rest.
    Outcome Play(std::vector<std::string> extra, const std::string& config = "alsoft.conf") {
        std::vector<std::string> args = {"--scene", Path("scene.json"), "--seconds", "1.6"};
        args.insert(args.end(), extra.begin(), extra.end());
        return harness.Run(args, {{"ALSOFT_CONF", Path(config)}});
    }

    // The directory is tied to the running test's name; gtest has already set the current test
    // when it constructs the fixture, so the name can be read here.
    WindowHarness harness{testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(WindowSound, AShotIsHeardAndNoShotIsSilence) {
    Outcome quiet = Play({});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    Sound silence = WindowHarness::LoadWav(Path("out.wav"));
    // An empty recording would pass for silence, so the length is checked before the peak. At
    // 44100 Hz, 1.6 s is 70560 samples a channel, far above this floor.
    ASSERT_GT(silence.samples.size(), 10000u) << "no sound was written";
    EXPECT_LT(silence.Peak(), 1e-4f);

    // The same scene runs again with the drag added, so the difference in peak comes from the
    // shot.
    Outcome shot = Play({"--input-script", Path("drag.txt")});
    ASSERT_EQ(shot.exitCode, 0) << shot.err;
    Sound heard = WindowHarness::LoadWav(Path("out.wav"));
    EXPECT_EQ(heard.rate, 44100);
    EXPECT_GT(heard.Peak(), 0.05f);
}

TEST_F(WindowSound, MuteOpensNoDevice) {
    // The drag script still plays the shot, so a missing file cannot be put down to nothing having
    // made a sound.
    Outcome run = Play({"--input-script", Path("drag.txt"), "--mute"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(Path("out.wav")));
}

TEST_F(WindowSound, WithoutADeviceTheGameRunsSilentWithOneWarning) {
    // OpenAL Soft tries just the drivers listed when the list has no trailing comma, so an unknown
    // name leaves it no device to open.
    harness.Write("none.conf", "drivers=nosuchdriver\n");
    Outcome run = Play({"--input-script", Path("drag.txt")}, "none.conf");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    size_t first = run.err.find("no audio device");
    ASSERT_NE(first, std::string::npos) << run.err;
    // Searching on from one past the first match finds a second warning if there is one.
    EXPECT_EQ(run.err.find("no audio device", first + 1), std::string::npos) << run.err;
    // The ALSA library prints its own complaints to stderr, and those must not reach the player
    // either.
    EXPECT_EQ(run.err.find("ALSA"), std::string::npos) << run.err;
}

}  // namespace
