#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/replay/Run.h"
#include "platform/core/Tracked.h"

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace game {
class EventQueueController;
class GameController;
class ScoresCalculator;
}  // namespace game

namespace app::replay {

/// Makes every game a recorded run as it is played, whoever touches the screen.
/// A run begins where a scene is built (the launch, a restart): the random
/// source is seeded afresh then (the first with the launch's seed), and the
/// store and the clock are taken down, so a replay can start from the same
/// place. It hears every touch queued on the engine's input, stamped by the
/// run's frame, and ends with its claim when the game ends (a fall, a level
/// won, the coins banked) or is left while in play (a restart, quit). A run
/// that ends twice (a fall, a revive, a fall) is the later one.
class RunRecorder : public platform::Tracked {
public:
    RunRecorder(platform::Engine& engine, uint64_t seed);
    ~RunRecorder() override;
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    /// Just before a scene is built: the run in play ends, a new one begins.
    void BeforeSceneBuild();
    /// Just after: the recorder hears the new scene's game.
    void AfterSceneBuild(platform::Scene& scene);
    /// After every whole frame: an end heard during it is booked now, when the
    /// frame's every change is in.
    void AfterFrame();
    /// Before the quit notification: a game still in play ends here.
    void Quit();
    /// The command line pressed the run's mode on its frame 1 (--mode).
    void ModePressed() { _run.modePressed = true; }

    /// The run being recorded, its claim as it stands now.
    RecordedRun Current() const;
    /// What the run being recorded would claim if it ended now.
    RunClaim ClaimNow() const;
    /// The last run that ended, if one has.
    const std::optional<RecordedRun>& lastFinished() const { return _lastFinished; }
    /// Frames played in the run being recorded.
    uint32_t frames() const;
    /// Runs begun so far (one a scene build).
    int runsBegun() const { return _runsBegun; }

    /// Hears each run as it ends (the shelf of best runs keeps it or not).
    std::function<void(const RecordedRun&)> onFinished;

private:
    void Hear(const platform::PointerEvent& event);
    void Finish();
    void NoteState();
    uint64_t NextSeed();

    platform::Engine& _engine;
    uint64_t _launchSeed;
    int _runsBegun = 0;
    RecordedRun _run;
    int64_t _startFrame = 0;
    int32_t _startMoney = 0;
    bool _inPlay = false;      // the run's game has started and not ended since
    bool _endPending = false;  // an end was heard during this frame
    RunClaim _live;            // points, landings and rings as they were booked
    game::GameController* _controller = nullptr;
    game::ScoresCalculator* _scores = nullptr;
    game::EventQueueController* _hub = nullptr;
    std::optional<RecordedRun> _lastFinished;
};

}  // namespace app::replay
