/*
 * Checks how shot sounds choose clip, pitch and delay by reading the context's log of played
 * sounds, so nothing has to be heard. Load puts an AudioSource and the ShotSounds that uses it on
 * one object and fills the clip list. Play picks at random from that list, while RawPlay uses the
 * source as it is set.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/shot/ShotSounds.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace shot_sounds_test {
namespace {

struct ShotSoundsTest : ::testing::Test {
    support::GameTestContext ctx;
    game::ShotSounds* sounds = nullptr;
    platform::AudioSource* source = nullptr;

    void Load(const std::vector<std::string>& clips) {
        ctx.Build([&](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("ShotSounds");
            source = o->AddComponent<platform::AudioSource>();
            sounds = o->AddComponent<game::ShotSounds>();
            for (const auto& c : clips) sounds->sounds.push_back({c});
        });
        ctx.Frames(1);
    }
};

TEST_F(ShotSoundsTest, EachShotIsARandomClipAtARandomPitch) {
    struct Case {
        std::vector<std::string> clips;
    };
    for (const Case& c : {Case{{"shot1"}}, Case{{"shot1", "shot2", "shot3"}}}) {
        Load(c.clips);
        // With even odds among three clips, the chance that 200 plays leave one out is about 3 x
        // (2/3)^200, far too small to ever make the test flicker.
        for (int i = 0; i < 200; ++i) sounds->Play();
        ASSERT_EQ(ctx.played().size(), 200u);
        std::set<std::string> clips;
        std::set<float> pitches;
        for (const auto& p : ctx.played()) {
            clips.insert(p.clip);
            pitches.insert(p.pitch);
            EXPECT_GE(p.pitch, 0.6f);
            EXPECT_LE(p.pitch, 1.4f);
            EXPECT_EQ(p.delaySamples, 0);
        }
        // Every clip comes up, and nothing else does.
        EXPECT_EQ(clips, std::set<std::string>(c.clips.begin(), c.clips.end()));
        // Many distinct values show that the pitch is drawn from a range, not from a few fixed
        // steps.
        EXPECT_GT(pitches.size(), 100u);
        // The log keeps growing, and the next case expects exactly 200 entries again.
        ctx.engine().audio().ClearPlayed();
    }
}

TEST_F(ShotSoundsTest, ADelayedPlayCountsWholeSamples) {
    Load({"shot2"});
    struct Case {
        float delay;
        int samples;
    };
    // Fractions are cut off, not rounded: 441.9 gives 441. A negative delay becomes 0, and one too
    // large for an int stops at the largest int, since converting it directly would be undefined.
    for (Case c : {Case{0.0f, 0}, Case{441.9f, 441}, Case{-3.0f, 0}, Case{1e12f, 2147483647}}) {
        sounds->Play(c.delay);
        ASSERT_FALSE(ctx.played().empty());
        EXPECT_EQ(ctx.played().back().delaySamples, c.samples) << c.delay;
        EXPECT_EQ(ctx.played().back().clip, "shot2");
    }
}

TEST_F(ShotSoundsTest, RawPlayKeepsTheSourcesClipAndPitch) {
    Load({"shot1", "shot2"});
    // This clip is not in the list given to Load, so a random pick could not produce it. The pitch
    // of 0.9 lies inside the random range, hence the exact comparison below.
    source->clip = {"shot3"};
    source->pitch = 0.9f;
    sounds->RawPlay();
    ASSERT_EQ(ctx.played().size(), 1u);
    EXPECT_EQ(ctx.played()[0].clip, "shot3");
    EXPECT_FLOAT_EQ(ctx.played()[0].pitch, 0.9f);
}

}  // namespace
}  // namespace shot_sounds_test
