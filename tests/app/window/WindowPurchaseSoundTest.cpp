#include <gtest/gtest.h>

#include <string>

#include "WindowHarness.h"

namespace window_purchase_sound_test {
namespace {

using windowtest::Outcome;
using windowtest::Sound;
using windowtest::WindowHarness;

/// A canvas with one shop-like button whose tap plays the purchase sound, and
/// OpenAL Soft writing what it plays to a WAV file (drivers=wave).
class WindowPurchaseSound : public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!harness.Available(why)) GTEST_SKIP() << why;
        harness.Write("scene.json", R"({"objects": [
            {"name": "BuySound", "components": [{"type": "AudioSource", "clip": "purchase"}, {"type": "BuySound"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Buy", "components": [{"type": "RectTransform", "size": [600, 400]},
                {"type": "Image"}, {"type": "Button", "onClick": ["BuySound.Play"]}]}]}]})");
        harness.Write("tap.txt", "0.3 down 540 960\n0.35 up 540 960\n");
        harness.Write("alsoft.conf", "drivers=wave\n[wave]\nfile=" + Path("out.wav") + "\n");
    }
    std::string Path(const std::string& name) const { return (harness.dir() / name).string(); }
    Sound Play(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--scene", Path("scene.json"), "--seconds", "1.2"};
        args.insert(args.end(), extra.begin(), extra.end());
        Outcome run = harness.Run(args, {{"ALSOFT_CONF", Path("alsoft.conf")}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return WindowHarness::LoadWav(Path("out.wav"));
    }

    WindowHarness harness{testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(WindowPurchaseSound, ATapOnTheBuyButtonIsHeardAndNoTapIsSilence) {
    Sound quiet = Play({});
    ASSERT_GT(quiet.samples.size(), 10000u) << "no sound was written";
    EXPECT_LT(quiet.Peak(), 1e-4f);
    Sound bought = Play({"--input-script", Path("tap.txt")});
    EXPECT_GT(bought.Peak(), 0.05f);
}

}  // namespace
}  // namespace window_purchase_sound_test
