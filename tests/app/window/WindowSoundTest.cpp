#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "WindowHarness.h"
#include "support/ShippedScene.h"

namespace window_sound_test {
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
        if (!harness.Available(why)) GTEST_SKIP() << why;
        harness.Write("scene.json", WindowHarness::ShotScene());
        harness.Write("drag.txt", WindowHarness::DragScript());
        harness.Write("alsoft.conf", "drivers=wave\n[wave]\nfile=" + Path("out.wav") + "\n");
    }
    std::string Path(const std::string& name) const { return (harness.dir() / name).string(); }
    Outcome Play(std::vector<std::string> extra, const std::string& config = "alsoft.conf") {
        std::vector<std::string> args = {"--scene", Path("scene.json"), "--seconds", "1.6"};
        args.insert(args.end(), extra.begin(), extra.end());
        return harness.Run(args, {{"ALSOFT_CONF", Path(config)}});
    }

    WindowHarness harness{testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(WindowSound, AShotIsHeardAndNoShotIsSilence) {
    Outcome quiet = Play({});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    Sound silence = WindowHarness::LoadWav(Path("out.wav"));
    ASSERT_GT(silence.samples.size(), 10000u) << "no sound was written";
    EXPECT_LT(silence.Peak(), 1e-4f);

    Outcome shot = Play({"--input-script", Path("drag.txt")});
    ASSERT_EQ(shot.exitCode, 0) << shot.err;
    Sound heard = WindowHarness::LoadWav(Path("out.wav"));
    EXPECT_EQ(heard.rate, 44100);
    EXPECT_GT(heard.Peak(), 0.05f);
}

TEST_F(WindowSound, MuteOpensNoDevice) {
    Outcome run = Play({"--input-script", Path("drag.txt"), "--mute"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(Path("out.wav")));
}

TEST_F(WindowSound, WithoutADeviceTheGameRunsSilentWithOneWarning) {
    harness.Write("none.conf", "drivers=nosuchdriver\n");
    Outcome run = Play({"--input-script", Path("drag.txt")}, "none.conf");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    size_t first = run.err.find("no audio device");
    ASSERT_NE(first, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("no audio device", first + 1), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("ALSA"), std::string::npos) << run.err;
}

constexpr double kPi = 3.14159265358979323846;

/// The sound as one channel.
std::vector<float> Mono(const Sound& sound) {
    const int channels = std::max(sound.channels, 1);
    std::vector<float> mono(sound.samples.size() / static_cast<size_t>(channels), 0.0f);
    for (size_t i = 0; i < mono.size(); ++i)
        for (int c = 0; c < channels; ++c) mono[i] += sound.samples[i * channels + c] / channels;
    return mono;
}

/// The strongest frequency between `low` and `high` Hz in samples [from, from + count).
double Strongest(const std::vector<float>& s, int rate, size_t from, size_t count, double low,
                 double high) {
    double best = low, bestPower = -1.0;
    for (double f = low; f <= high; f += 2.0) {
        double re = 0.0, im = 0.0;
        for (size_t i = 0; i < count && from + i < s.size(); ++i) {
            const double w = 0.5 - 0.5 * std::cos(2.0 * kPi * i / count);  // Hann window
            const double phase = 2.0 * kPi * f * static_cast<double>(i) / rate;
            re += w * s[from + i] * std::cos(phase);
            im += w * s[from + i] * std::sin(phase);
        }
        if (re * re + im * im > bestPower) bestPower = re * re + im * im, best = f;
    }
    return best;
}

/// Where a sound starts after a stretch of quiet, in samples.
std::vector<size_t> Onsets(const std::vector<float>& s, int rate) {
    const size_t block = static_cast<size_t>(rate / 100);  // 10 ms
    std::vector<size_t> onsets;
    double quietSince = 0.0;
    for (size_t at = 0; at + block <= s.size(); at += block) {
        double energy = 0.0;
        for (size_t i = 0; i < block; ++i) energy += s[at + i] * s[at + i];
        const double rms = std::sqrt(energy / block);
        if (rms < 0.003) {
            quietSince += 0.01;
        } else {
            if (quietSince >= 0.25) onsets.push_back(at);
            quietSince = 0.0;
        }
    }
    return onsets;
}

TEST_F(WindowSound, TheMusicPlaysWhenOnAndIsSilentWhenSwitchedOff) {
    // The music source and its switch as the shipped scene has them.
    harness.Write("music.json", R"({"objects": [
      {"name": "Music", "components": [{"type": "AudioSource", "clip": "music", "group": "Music", "loop": true, "playOnAwake": true}]},
      {"name": "Switch", "components": [{"type": "MusicControl", "musicDisable": "Off"}], "children": [{"name": "Off", "active": false}]}
    ]})");
    struct Case {
        const char* stored;
        bool heard;
    };
    for (Case c : {Case{"1", true}, Case{"0", false}, Case{nullptr, true}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        const std::string save = Path(std::string("save") + (c.stored ? c.stored : "none"));
        std::filesystem::create_directories(save);
        if (c.stored)
            harness.Write(std::string("save") + c.stored + "/settings.json",
                          std::string("{\"Sound\": ") + c.stored + "}");
        Outcome run =
            harness.Run({"--scene", Path("music.json"), "--seconds", "1.5", "--save-dir", save},
                        {{"ALSOFT_CONF", Path("alsoft.conf")}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        Sound heard = WindowHarness::LoadWav(Path("out.wav"));
        ASSERT_GT(heard.samples.size(), 20000u) << "no sound was written";
        if (c.heard)
            EXPECT_GT(heard.Peak(), 0.05f);
        else
            EXPECT_LT(heard.Peak(), 1e-4f);
    }
}

TEST_F(WindowSound, EachLandingChimesAtItsOwnPitchBetweenSevenTenthsAndThirteenTenths) {
    // The shipped game with the music switched off and the shot sounds taken
    // out: what is heard is the landings. Their chime is a C (1046.5 Hz) moved
    // by the landing's pitch.
    nlohmann::json scene = support::ShippedScene();
    std::function<void(nlohmann::json&)> quiet = [&](nlohmann::json& o) {
        if (o.contains("components"))
            for (auto& c : o["components"])
                if (c["type"] == "ShotSounds") c["sounds"] = {""};
        if (o.contains("children"))
            for (auto& child : o["children"]) quiet(child);
    };
    for (auto& o : scene["objects"]) quiet(o);
    harness.Write("game.json", scene.dump());
    std::filesystem::create_directories(Path("save"));
    harness.Write("save/settings.json", "{\"Sound\": 0}");
    Outcome run = harness.Run({"--scene", Path("game.json"), "--autoplay", "--mode", "endless",
                               "--seconds", "22", "--seed", "4", "--save-dir", Path("save")},
                              {{"ALSOFT_CONF", Path("alsoft.conf")}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    Sound heard = WindowHarness::LoadWav(Path("out.wav"));
    const std::vector<float> mono = Mono(heard);
    const std::vector<size_t> onsets = Onsets(mono, heard.rate);
    ASSERT_GE(onsets.size(), 2u) << "landings heard; the run said: " << run.err;
    std::vector<double> pitches;
    for (size_t at : onsets) {
        // The chime rings from 30 ms on; the bump under it is far lower.
        const size_t from = at + static_cast<size_t>(0.05 * heard.rate);
        const double f =
            Strongest(mono, heard.rate, from, static_cast<size_t>(0.2 * heard.rate), 650.0, 1450.0);
        pitches.push_back(f / 1046.5);
    }
    for (double p : pitches) {
        EXPECT_GE(p, 0.7 - 0.01) << testing::PrintToString(pitches);
        EXPECT_LE(p, 1.3 + 0.01) << testing::PrintToString(pitches);
    }
    // The pitch reaches the device: not every landing rings at the clip's own
    // pitch (the draws themselves are checked in the game's tests).
    EXPECT_TRUE(std::any_of(pitches.begin(), pitches.end(), [](double p) {
        return std::abs(p - 1.0) > 0.015;
    })) << testing::PrintToString(pitches);
    RecordProperty("pitches", testing::PrintToString(pitches));
}

}  // namespace
}  // namespace window_sound_test
