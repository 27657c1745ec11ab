#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Scene.h"
#include "support/GameTestContext.h"

namespace audio_test {
namespace {

using platform::AudioSource;
using platform::AudioSystem;
using platform::PlayedSound;

/// A device that writes down the group volumes it is told.
class RecordingBackend : public platform::AudioBackend {
public:
    std::vector<PlayedSound> played;
    std::vector<std::pair<std::string, float>> volumes;
    void Play(const PlayedSound& sound) override { played.push_back(sound); }
    void SetGroupVolume(const std::string& group, float decibels) override {
        volumes.emplace_back(group, decibels);
    }
};

/// A scene with one source on "Speaker".
struct AudioFixture {
    support::GameTestContext ctx;
    AudioSource* source = nullptr;

    explicit AudioFixture(bool playOnAwake = false) {
        ctx.Build([&](platform::Scene& s) {
            source = s.CreateObject("Speaker")->AddComponent<AudioSource>();
            source->clip = {"shot2"};
            source->pitch = 1.25f;
            source->group = "Effects";
            source->playOnAwake = playOnAwake;
        });
    }
};

TEST(AudioSource, PlaysAreRecordedWithWhatTheBackendNeeds) {
    RecordingBackend device;  // outlives the engine that points at it
    AudioFixture f;
    f.ctx.engine().audio().SetBackend(&device);
    f.ctx.Frames(3);

    struct Case {
        const char* name;
        int delay;  // -1: Play()
        int recordedDelay;
    };
    const Case cases[] = {
        {"at once", -1, 0}, {"delayed", 4410, 4410}, {"a negative delay is none", -20, 0}};
    for (const auto& c : cases) {
        f.ctx.engine().audio().ClearPlayed();
        if (c.delay == -1) {
            f.source->Play();
        } else {
            f.source->PlayDelayed(c.delay);
        }
        ASSERT_EQ(f.ctx.played().size(), 1u) << c.name;
        const PlayedSound& s = f.ctx.played()[0];
        EXPECT_EQ(s.clip, "shot2") << c.name;
        EXPECT_FLOAT_EQ(s.pitch, 1.25f) << c.name;
        EXPECT_EQ(s.group, "Effects") << c.name;
        EXPECT_EQ(s.delaySamples, c.recordedDelay) << c.name;
        EXPECT_DOUBLE_EQ(s.time, f.ctx.engine().time().time) << c.name;
    }
    EXPECT_EQ(device.played.size(), 3u);  // the device heard every one
}

TEST(AudioSource, SourceWithoutClipStaysSilent) {
    AudioFixture f;
    f.source->clip = {};
    f.source->Play();
    EXPECT_TRUE(f.ctx.played().empty());
}

TEST(AudioSource, PlayOnAwakePlaysOnceAtStart) {
    AudioFixture f(true);
    EXPECT_TRUE(f.ctx.played().empty());  // not before the first frame
    f.ctx.Frames(2);
    ASSERT_EQ(f.ctx.played().size(), 1u);
    EXPECT_EQ(f.ctx.played()[0].clip, "shot2");
}

TEST(AudioMixer, GroupGainFollowsTheVolumeInDecibels) {
    struct Case {
        const char* name;
        float decibels;
        float musicGain;
    };
    const Case cases[] = {
        {"0 dB is full", 0.0f, 1.0f},
        {"-20 dB is a tenth", -20.0f, 0.1f},
        {"-80 dB is silent", -80.0f, 0.0f},
        {"below the floor is silent", -144.0f, 0.0f},
    };
    for (const auto& c : cases) {
        AudioSystem audio;
        audio.mixer().SetFloat("Volume", c.decibels);
        EXPECT_NEAR(audio.mixer().GroupGain("Music"), c.musicGain, 1e-6f) << c.name;
        EXPECT_FLOAT_EQ(audio.mixer().GroupGain("Effects"), 1.0f)
            << c.name;  // "Volume" is the music's
        float read = 1.0f;
        ASSERT_TRUE(audio.mixer().GetFloat("Volume", read));
        EXPECT_FLOAT_EQ(read, c.decibels);
    }
}

TEST(AudioMixer, UnsetParameterReadsAsAbsentAndFull) {
    AudioSystem audio;
    float read = 7.0f;
    EXPECT_FALSE(audio.mixer().GetFloat("Volume", read));
    EXPECT_FLOAT_EQ(read, 7.0f);
    EXPECT_FLOAT_EQ(audio.mixer().GroupGain("Music"), 1.0f);
}

TEST(AudioMixer, BackendHearsVolumesSetBeforeAndAfterItIsAttached) {
    AudioSystem audio;
    audio.mixer().SetFloat("Volume", -80.0f);  // the music switch at start, before the device is up
    RecordingBackend device;
    audio.SetBackend(&device);
    audio.mixer().SetFloat("Volume", 0.0f);
    audio.mixer().SetFloat("Unrelated", -10.0f);
    using Heard = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(device.volumes, (Heard{{"Music", -80.0f}, {"Music", 0.0f}}));
}

}  // namespace
}  // namespace audio_test
