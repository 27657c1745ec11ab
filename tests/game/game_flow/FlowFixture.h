#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/camera/LookAtNextPlatform.h"
#include "game/course/CourseFixture.h"
#include "game/course/Level.h"
#include "game/course/LevelManager.h"
#include "game/game_flow/EndGameChecker.h"
#include "game/game_flow/GameController.h"
#include "game/game_flow/LoseGame.h"
#include "game/game_flow/Reviver.h"
#include "game/game_flow/TotalScore.h"
#include "game/score_display/EndGamePanel.h"
#include "game/score_display/TotalScorePresenter.h"
#include "game/scoring/MoneyKeeper.h"
#include "game/shot/Control.h"
#include "platform/scene/PhysicsWorld.h"
#include "platform/scene/Rigidbody.h"
#include "platform/ui/UiComponents.h"
#include "support/GameTestContext.h"

namespace flowfixture {

/// A whole game in code: the course with a story level of three platforms
/// (and a second level), the shot control, the camera turn, the five screens
/// under a canvas with the end panel, the totals, the money, the controller and
/// the win, fall and revive checks. No gravity: the ball stays where it is put.
struct FlowWorld {
    support::GameTestContext ctx;
    coursefixture::Course course;
    game::LevelManager* levels = nullptr;
    std::vector<game::Platform*> level1;  // P1..P3, the last one the finish
    game::Control* control = nullptr;
    game::LookAtNextPlatform* look = nullptr;
    platform::Canvas* canvas = nullptr;
    platform::SceneObject *startMenu = nullptr, *storyPlay = nullptr, *endlessPlay = nullptr,
                          *winPanel = nullptr, *loseScreen = nullptr;
    game::TotalScorePresenter* presenter = nullptr;
    game::EndGamePanel* panel = nullptr;
    platform::Button* continueButton = nullptr;
    game::TotalScore* totals = nullptr;
    game::MoneyKeeper* money = nullptr;
    game::GameController* controller = nullptr;
    game::EndGameChecker* checker = nullptr;
    game::LoseGame* lose = nullptr;
    game::Reviver* reviver = nullptr;

    // What was announced since the last scene load.
    int winEvents = 0, loseEvents = 0, checkerEnds = 0, restarts = 0;

    void Load();
    /// The scene after a reload: pointers and counts are fresh.
    void FramesAfterRestart(int frames = 1) { ctx.Frames(frames); }

    void Make(platform::Scene& s);

    void MakeLevels(platform::Scene& s);

    void MakeScreens(platform::Scene& s);

    void MakeController(platform::Scene& s);

    void MakeChecks(platform::Scene& s);

    /// A scored landing: the zone reports `points`, the ball touches, a frame
    /// passes so the hub books it.
    void ScoredLanding(game::Platform* platform, int points);
    /// The ball drops below the course; a frame lets the check see it.
    void Fall();
    /// A tap at the middle of a button's rectangle, through the canvas.
    void Tap(const platform::Button& button);
    game::GameState State() const { return controller->State(); }
    int Stored(const char* key) { return ctx.store().GetInt(key); }
};

}  // namespace flowfixture
