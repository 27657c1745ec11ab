#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "e2e/E2eGame.h"
#include "e2e/E2eProgram.h"
#include "game/common/SettingsKeys.h"
#include "platform/render/FollowCamera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace reduce_motion_test {
namespace {

using e2e::RunProgram;
using e2e::SaveDir;
namespace keys = game::keys;

struct Played {
    nlohmann::json report;
    std::string recording;
};

/// One bot game from a save that holds only the motion choice, recorded.
Played Play(const std::string& args, int reduceMotion) {
    SaveDir dir("reduce-motion-" + std::to_string(reduceMotion));
    std::ofstream(dir.path() / "settings.json")
        << "{\n  \"" << keys::kReduceMotion << "\": " << reduceMotion << "\n}\n";
    const std::filesystem::path record = dir.path() / "run.txt";
    Played played;
    played.report =
        RunProgram(args + " --save-dir " + dir.path().string() + " --record " + record.string());
    std::ostringstream text;
    text << std::ifstream(record).rdbuf();
    played.recording = text.str();
    return played;
}

/// The report without what calm motion changes on purpose: the tweens that no
/// longer run and where the pulsing buttons stand. Which buttons show and
/// whether they take a tap stay in.
nlohmann::json PlayPart(nlohmann::json report) {
    report.erase("wallTime");
    // The run's link carries the settings it began with, the motion choice among them.
    report.erase("lastRunLink");
    report["runtime"].erase("tweens");
    for (auto& button : report["buttons"])
        for (const char* geometry : {"x", "y", "width", "height"}) button.erase(geometry);
    return report;
}

/// A recording played back with no bot, from a save that holds only the motion choice.
nlohmann::json Replay(const std::string& recording, int reduceMotion, int frames) {
    SaveDir dir("reduce-motion-replay-" + std::to_string(reduceMotion));
    std::ofstream(dir.path() / "settings.json")
        << "{\n  \"" << keys::kReduceMotion << "\": " << reduceMotion << "\n}\n";
    const std::filesystem::path script = dir.path() / "script.txt";
    std::ofstream(script) << recording;
    return RunProgram("--input-script " + script.string() + " --frames " + std::to_string(frames) +
                      " --save-dir " + dir.path().string());
}

const nlohmann::json* FindButton(const nlohmann::json& report, const std::string& path) {
    for (const auto& button : report["buttons"])
        if (button["path"] == path) return &button;
    return nullptr;
}

TEST(ReduceMotion, TheSameSeededBotGamePlaysTheSameWithMotionCalmOrFull) {
    struct Case {
        const char* name;
        const char* args;
        const char* state;
    };
    const Case cases[] = {
        {"a story level won", "--autoplay --mode story --seed 4", "Win"},
        {"an endless game to its fall", "--autoplay=0.8 --mode endless --games 1 --seed 13",
         "Lose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Played full = Play(c.args, 0);
        const Played calm = Play(c.args, 1);
        EXPECT_EQ(full.report["state"], c.state);
        EXPECT_GT(full.report["landings"].get<int>(), 1);
        EXPECT_EQ(PlayPart(calm.report), PlayPart(full.report));
        EXPECT_FALSE(full.recording.empty());
        EXPECT_EQ(calm.recording, full.recording) << "the same touches at the same times";
        // A game recorded calm and replayed in full motion lands the same.
        const nlohmann::json replayed = Replay(calm.recording, 0, calm.report["frames"].get<int>());
        for (const char* field : {"state", "shots", "landings", "ball", "allScores", "money",
                                  "level", "gamesEnded", "haptics", "ads"})
            EXPECT_EQ(replayed[field], calm.report[field]) << field;
    }
}

TEST(ReduceMotion, TheWonLevelsButtonsStandStillOnlyWhenMotionIsCalm) {
    const char* args = "--autoplay --mode story --seed 4";
    const Played full = Play(args, 0);
    const Played calm = Play(args, 1);
    const nlohmann::json* pulsing = FindButton(full.report, "/Canvas/EndPanel/RewardButton");
    const nlohmann::json* still = FindButton(calm.report, "/Canvas/EndPanel/RewardButton");
    ASSERT_TRUE(pulsing && still);
    // The scene gives the advert button 220 x 90; a pulse grows it up to twice that.
    EXPECT_FLOAT_EQ((*still)["width"].get<float>(), 220.0f);
    EXPECT_FLOAT_EQ((*still)["height"].get<float>(), 90.0f);
    EXPECT_GT((*pulsing)["width"].get<float>(), 220.0f);
}

TEST(ReduceMotion, TheSettingsSwitchStillsTheTitleAndIsKept) {
    SaveDir dir("reduce-motion-switch");
    auto titleTurn = [](e2e::Game& game) {
        const platform::SceneObject* title = game.scene().Find("/Main Camera/Title3D");
        return title ? title->localRotation : glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    };
    {
        e2e::Game game(dir, {});
        game.Frames(2);
        const glm::quat before = titleTurn(game);
        game.Frames(60);
        EXPECT_NE(titleTurn(game), before) << "full motion: the title turns";
        game.Tap("Settings");
        game.Frames(40);  // the pop-out opens in 0.4 s
        game.Tap("Motion");
        game.Frames(2);
        EXPECT_EQ(game.store().GetInt(keys::kReduceMotion), 1);
        EXPECT_TRUE(game.scene().Find("/Canvas/StartMenu/Settings/Motion/Off")->activeSelf())
            << "its marker shows";
        game.Quit();
    }
    e2e::Game next(dir, {});
    next.Frames(2);
    const glm::quat standing = titleTurn(next);
    next.Frames(120);
    EXPECT_EQ(titleTurn(next), standing) << "kept over a relaunch: the title stands still";
    EXPECT_EQ(next.scene().Find("/Main Camera/Title3D")->localScale, glm::vec3(1.0f));
}

TEST(ReduceMotion, AfterALandingTheCameraCutsToTheNextHeadingInsteadOfSweeping) {
    struct Case {
        int reduceMotion;
        bool sweeps;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.reduceMotion);
        SaveDir dir("reduce-motion-camera");
        std::ofstream(dir.path() / "settings.json")
            << "{\n  \"" << keys::kReduceMotion << "\": " << c.reduceMotion << "\n}\n";
        e2e::Game game(dir, {0.9f, app::StartMode::Story, 4});
        const auto landings = [&] { return game.Report()["landings"].get<int>(); };
        ASSERT_TRUE(game.RunUntil([&] { return landings() >= 1; }, 30.0));
        game.Frames(2);  // the turn's new heading is taken, and a calm camera has cut
        auto* camera = game.Find<platform::FollowCamera>();
        ASSERT_NE(camera, nullptr);
        // How far the camera still travels while the ball rests before the next shot.
        float travel = 0.0f;
        glm::vec3 at = camera->object().position();
        for (int frame = 0; frame < 20; ++frame) {
            game.FrameWithoutBot();
            travel += glm::distance(camera->object().position(), at);
            at = camera->object().position();
        }
        // Full motion swings it round the ball by a couple of units; a cut leaves a
        // hundredth or two, the ball settling.
        EXPECT_EQ(travel > 0.2f, c.sweeps) << "travel " << travel;
    }
}

}  // namespace
}  // namespace reduce_motion_test
