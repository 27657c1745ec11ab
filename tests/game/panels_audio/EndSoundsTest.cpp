#include <gtest/gtest.h>

#include <string>

#include "game/game_flow/FlowFixture.h"
#include "game/panels_audio/GameEndSound.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Scene.h"

namespace end_sounds_test {
namespace {

/// The flow world with the win and lose sounds beside it.
struct EndSoundsTest : ::testing::Test {
    flowfixture::FlowWorld w;

    void Load() {
        // A story mode left by the previous case would otherwise make the load go straight into
        // play.
        w.ctx.store().DeleteAll();
        w.Load();
        platform::Scene& s = w.ctx.scene();
        for (const char* clip : {"win", "lose"}) {
            platform::SceneObject* o = s.CreateObject(clip);
            o->AddComponent<platform::AudioSource>()->clip = {clip};
            if (std::string(clip) == "win")
                o->AddComponent<game::WinSound>()->_controller = w.controller;
            else
                o->AddComponent<game::LoseSound>()->_controller = w.controller;
        }
        w.ctx.Frames(1);
        w.ctx.engine().audio().ClearPlayed();
    }
    int Played(const std::string& clip) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& p : w.ctx.played()) n += p.clip == clip;
        return n;
    }
};

TEST_F(EndSoundsTest, AStoryWinAndAnEndlessEndPlayTheWinSoundAFallInStoryTheLoseSound) {
    struct Case {
        const char* name;
        bool endless;
        bool fall;
        int wins, losses;
    };
    for (Case c : {Case{"story win", false, false, 1, 0}, Case{"story fall", false, true, 0, 1},
                   Case{"endless fall", true, true, 1, 0}}) {
        SCOPED_TRACE(c.name);
        Load();
        if (c.endless)
            w.controller->SetGameModeEndless();
        else
            w.controller->SetGameModeStory();
        w.ctx.Frames(1);
        if (c.fall)
            w.Fall();
        else
            w.ScoredLanding(w.level1[2], 100);
        // Both clips are counted, so a case also fails when the wrong sound plays along or the
        // right one plays twice.
        EXPECT_EQ(Played("win"), c.wins);
        EXPECT_EQ(Played("lose"), c.losses);
    }
}

}  // namespace
}  // namespace end_sounds_test
