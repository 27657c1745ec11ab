#include "game/game_flow/GameController.h"

#include "game/common/DailySeed.h"
#include "game/common/SettingsKeys.h"
#include "game/game_flow/DailyRecord.h"
#include "game/scoring/ScoresCalculator.h"
#include "platform/scene/SceneHost.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"

namespace game {

void GameController::Describe(platform::TypeBuilder<GameController>& t) {
    t.Field("_gameStarter", &GameController::_gameStarter)
        .Field("_gameEnd", &GameController::_gameEnd)
        .Field("_menuController", &GameController::_menuController)
        .Operation("SetGameModeEndless", &GameController::SetGameModeEndless)
        .Operation("SetGameModeStory", &GameController::SetGameModeStory)
        .Operation("SetGameModeDaily", &GameController::SetGameModeDaily)
        .Operation("Play", &GameController::Play)
        .Operation("Restart", &GameController::Restart)
        .Operation("ResetStoryFlow", &GameController::ResetStoryFlow)
        .Operation("DeleteSaves", &GameController::DeleteSaves);
}

ModeEnum GameController::mode() const {
    // Never cached: every transition reads the store at that moment.
    return store().HasKey(keys::kMode) ? static_cast<ModeEnum>(store().GetInt(keys::kMode))
                                       : ModeEnum::Story;
}

void GameController::SetMode(ModeEnum value) {
    store().SetInt(keys::kMode, static_cast<int>(value));
    // Also recorded as the last mode, so a restart after choosing story goes straight back into
    // story play.
    SetLastMode(value);
}

ModeEnum GameController::LastMode() const {
    // A missing value counts as Endless, which makes Start stay on the menu.
    return store().HasKey(keys::kLastMode) ? static_cast<ModeEnum>(store().GetInt(keys::kLastMode))
                                           : ModeEnum::Endless;
}

void GameController::SetLastMode(ModeEnum value) {
    store().SetInt(keys::kLastMode, static_cast<int>(value));
}

void GameController::SetState(GameState state) {
    _state = state;
    switch (state) {
        case GameState::Start:
            _menuController.Start();
            break;
        case GameState::Play: {
            const ModeEnum m = mode();
            _menuController.Play(m);
            _gameStarter.StartGame(m, m == ModeEnum::Endless ? DailySeed() : std::nullopt);
            break;
        }
        case GameState::Win:
            _menuController.End();
            _gameEnd.WinLevel();
            _gameStarter.SetShotControlActive(false);
            break;
        case GameState::Lose: {
            const ModeEnum m = mode();
            // Before the game end banks and saves, so the record goes to the disk with it.
            if (_dailyDay && m == ModeEnum::Endless)
                DailyRecord(store()).GameEnded(*_dailyDay, _gameStarter.Scores()->AllScores());
            _menuController.Lose(m);
            _gameEnd.Lose(m);
            _gameStarter.SetShotControlActive(false);
            break;
        }
        case GameState::Resume:
            _menuController.ResumeGame(mode());
            _gameStarter.SetShotControlActive(true);
            break;
    }
}

void GameController::SetGameModeEndless() {
    SetMode(ModeEnum::Endless);
    SetState(GameState::Play);
}

void GameController::SetGameModeStory() {
    SetMode(ModeEnum::Story);
    SetState(GameState::Play);
}

void GameController::SetGameModeDaily() {
    // Only from the start menu: a game under way keeps its own course.
    if (_state != GameState::Start) return;
    _dailyDay = calendar().Today();
    SetMode(ModeEnum::Endless);
    SetState(GameState::Play);
}

std::optional<uint64_t> GameController::DailySeed() const {
    if (!_dailyDay) return std::nullopt;
    return game::DailySeed(platform::DayText(*_dailyDay));
}

void GameController::Play() {
    SetState(GameState::Play);
}

void GameController::Restart() {
    RestartGameEvent.Raise();
    host().LoadScene();
}

void GameController::ResetStoryFlow() {
    // Endless serves here only to keep Start on the menu; it does not select endless mode.
    SetLastMode(ModeEnum::Endless);
    Restart();
}

void GameController::DeleteSaves() {
    // Both mode keys go too, so after the reload the mode falls back to Story and the last mode to
    // Endless.
    store().DeleteAll();
    Restart();
}

void GameController::Start() {
    // Has to come before any transition that can end a game, since WinLevel uses this pointer.
    _gameEnd.SetLevelManager(_gameStarter.LevelManager());
    _state = GameState::Start;  // directly: the transition would start nothing more
    _menuController.Start();
    if (LastMode() == ModeEnum::Story) {
        SetMode(ModeEnum::Story);
        SetState(GameState::Play);
    }
}

void GameController::OnApplicationQuit() {
    SetLastMode(ModeEnum::Endless);
    // Saved after the last mode is reset, so the reset is part of what gets written.
    store().Save();
}

}  // namespace game
