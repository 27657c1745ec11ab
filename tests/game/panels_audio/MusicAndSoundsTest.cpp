/*
 * Checks the music switch and the landing sound in one small scene. At start the switch reads the
 * stored choice, sets the mixer's volume to 0 or -80 and shows its marker while the music is off;
 * a press flips the choice. The landing sound answers the hub's landing event by playing its clip
 * at a varying pitch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/common/SettingsKeys.h"
#include "game/course/EventQueueController.h"
#include "game/panels_audio/MusicControl.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"
#include "support/SceneFixture.h"

namespace music_and_sounds_test {
namespace {

namespace keys = game::keys;

/// The music switch with its marker, and the landing sound on a hub.
constexpr const char* kScene = R"({"objects": [
  {"name": "Hub", "components": [{"type": "EventQueueController"}]},
  {"name": "Landing", "components": [{"type": "AudioSource", "clip": "landing"},
                                     {"type": "LandingSound", "_queue": "/Hub"}]},
  {"name": "Switch", "components": [{"type": "MusicControl", "musicDisable": "Off"}],
   "children": [{"name": "Off", "active": false}]}
]})";

struct MusicFixture {
    support::GameTestContext ctx;
    game::MusicControl* music = nullptr;

    /// A launch with "Sound" stored as `stored` (absent when null).
    explicit MusicFixture(const int* stored) {
        // The choice must be in the store before the scene loads, because the switch applies it
        // during start-up.
        if (stored) ctx.store().SetInt(keys::kSound, *stored);
        support::LoadSceneJson(ctx, kScene);
        ctx.Frames(1);
        music = ctx.Find<game::MusicControl>();
    }
    /// The mixer's "Volume", or NaN when never set.
    float Volume() {
        float db = 0.0f;
        // GetFloat tells whether the parameter was ever set. NaN keeps "never set" apart from 0,
        // which is the real volume for music on.
        return ctx.engine().audio().mixer().GetFloat("Volume", db) ? db : std::nanf("");
    }
    bool MarkerShown() { return ctx.scene().Find("/Switch/Off")->activeSelf(); }
    bool Logged(const std::string& line) {
        // The whole text of an entry has to match, so "True" is not found inside a longer message.
        for (const auto& l : ctx.log().Entries())
            if (l.text == line) return true;
        return false;
    }
};

TEST(MusicControl, TheStoredChoiceIsAppliedAtEveryLoad) {
    struct Case {
        const char* name;
        bool present;
        int stored;
        float volume;  // NaN: left alone
        bool marker;
        int storedAfter;
        const char* logged;
    };
    const float untouched = std::nanf("");
    // A missing key counts as on: 1 is stored and "True" is logged, while each launch with a
    // stored value logs "False". The value 7 is neither on nor off, so volume, marker and store
    // all stay as they were.
    const Case cases[] = {
        {"first launch", false, 0, 0.0f, false, 1, "True"},
        {"off", true, 0, -80.0f, true, 0, "False"},
        {"on", true, 1, 0.0f, false, 1, "False"},
        {"another value", true, 7, untouched, false, 7, "False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MusicFixture f(c.present ? &c.stored : nullptr);
        // NaN compares unequal even to itself, so the untouched case needs a check of its own.
        if (std::isnan(c.volume))
            EXPECT_TRUE(std::isnan(f.Volume()));
        else
            EXPECT_EQ(f.Volume(), c.volume);
        EXPECT_EQ(f.MarkerShown(), c.marker);
        EXPECT_EQ(f.ctx.store().GetInt(keys::kSound), c.storedAfter);
        EXPECT_TRUE(f.Logged(c.logged));
        EXPECT_EQ(f.ctx.store().saves(), 0) << "a switch is not flushed at once";
    }
}

TEST(MusicControl, PressesToggleAndAnUnknownValueTurnsTheMusicOn) {
    struct Press {
        float volume;
        bool marker;
        int stored;
    };
    struct Case {
        const char* name;
        int stored;
        Press first, second;
    };
    // From 7 the first press does not toggle but switches on, storing 1 with volume 0 and no
    // marker. The second press is then an ordinary toggle to 0 and -80.
    const Case cases[] = {
        {"from on", 1, {-80.0f, true, 0}, {0.0f, false, 1}},
        {"from 7", 7, {0.0f, false, 1}, {-80.0f, true, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MusicFixture f(&c.stored);
        for (const Press& p : {c.first, c.second}) {
            f.music->OnMusicClick();
            EXPECT_EQ(f.Volume(), p.volume);
            EXPECT_EQ(f.MarkerShown(), p.marker);
            EXPECT_EQ(f.ctx.store().GetInt(keys::kSound), p.stored);
        }
    }
}

TEST(LandingSound, EveryLandingPlaysAtItsOwnPitchInRange) {
    MusicFixture f(nullptr);
    auto* hub = f.ctx.Find<game::EventQueueController>();
    // Drops whatever was played during start-up, so the 40 entries expected below come from the 40
    // events alone.
    f.ctx.engine().audio().ClearPlayed();
    // No frame runs between the events, so each has to start its own sound at once. The sound must
    // also cope with a null platform.
    for (int i = 0; i < 40; ++i) hub->PlatformLandEvent.Raise(nullptr);
    const auto& played = f.ctx.played();
    ASSERT_EQ(played.size(), 40u);
    // Both start outside the allowed range of 0.7 to 1.3, on opposite sides, so the first pitch
    // replaces them both.
    float lowest = 2.0f, highest = 0.0f;
    for (const auto& p : played) {
        EXPECT_EQ(p.clip, "landing");
        EXPECT_GE(p.pitch, 0.7f);
        EXPECT_LE(p.pitch, 1.3f);
        lowest = std::min(lowest, p.pitch);
        highest = std::max(highest, p.pitch);
    }
    EXPECT_NE(played[0].pitch, played[1].pitch);
    // The range is 0.6 wide, so a spread above 0.3 means that the pitches cover more than half of
    // it.
    EXPECT_GT(highest - lowest, 0.3f) << "the pitches spread over the range";
}

}  // namespace
}  // namespace music_and_sounds_test
