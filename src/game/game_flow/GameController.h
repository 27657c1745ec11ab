#pragma once
#include <cstdint>
#include <optional>

#include "game/common/GameState.h"
#include "game/common/ModeEnum.h"
#include "game/game_flow/GameEnd.h"
#include "game/game_flow/GameStarter.h"
#include "game/game_flow/MenuController.h"
#include "platform/core/Calendar.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace game {

/// The state machine of a game. Every change of state tells the menus, the game
/// starter and the game end what to do; nothing is reset in place: a restart
/// reloads the scene. At start-up it shows the start menu, or goes straight back
/// into story play when story was the mode last chosen in this run.
class GameController : public platform::Component {
public:
    SKYPUTT_COMPONENT(GameController)

    /// Raised at the beginning of every restart.
    platform::Event<> RestartGameEvent;

    /// The owned game end; others subscribe to its callback lists through it.
    game::GameEnd& GameEnd() { return _gameEnd; }
    /// The current state.
    GameState State() const { return _state; }
    /// Stores the state, then runs its transition; writing a state again runs it
    /// again, and a value outside the states does nothing more.
    void SetState(GameState state);

    /// Menu: endless mode, then play.
    void SetGameModeEndless();
    /// Menu: story mode, then play.
    void SetGameModeStory();
    /// Menu: the course of the day, an endless game whose platforms come from
    /// today's seed (the calendar's day), the same for every player; its end
    /// counts toward the day's best and the streak.
    void SetGameModeDaily();
    /// Menu: play the stored mode (story when none is stored).
    void Play();
    /// Raises RestartGameEvent and reloads the scene (at the end of this frame).
    void Restart();
    /// Back to the start menu after the reload; the stored mode is kept.
    void ResetStoryFlow();
    /// Forgets every saved value and restarts, as on a first launch.
    void DeleteSaves();

    /// Shows the start menu, then maybe goes straight into story play. Starts
    /// after the course's set-up (see content's start-up order).
    void Start() override;
    /// A fresh launch always opens on the start menu.
    void OnApplicationQuit() override;

    /// The mode stored under "Mode"; story when absent.
    ModeEnum StoredMode() const { return mode(); }
    /// The day of the course being played when this scene's game is a course of
    /// the day; none otherwise (a restart reloads the scene, and with it this).
    std::optional<platform::DayNumber> DailyDay() const { return _dailyDay; }
    /// The score hub of this scene's game.
    ScoresCalculator* Scores() const { return _gameStarter.Scores(); }
    /// The seed the day's course draws its platforms from; none for other games.
    std::optional<uint64_t> DailySeed() const;

    static void Describe(platform::TypeBuilder<GameController>& t);

private:
    ModeEnum mode() const;
    void SetMode(ModeEnum value);
    ModeEnum LastMode() const;
    void SetLastMode(ModeEnum value);

    GameStarter _gameStarter;
    game::GameEnd _gameEnd;
    MenuController _menuController;
    GameState _state = GameState::Start;
    std::optional<platform::DayNumber> _dailyDay;
};

}  // namespace game
