#pragma once

namespace game {

/// The states of the game controller; stored values outside 0 to 4 do nothing.
enum class GameState : int {
    Start = 0,   ///< the start menu is shown; no course is running
    Play = 1,    ///< a game is running
    Win = 2,     ///< a story level was finished
    Lose = 3,    ///< the ball fell
    Resume = 4,  ///< the fallen ball was revived and the game goes on
};

/// The state's name as reports and runs write it; null for a value outside the enum.
inline const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Start:
            return "Start";
        case GameState::Play:
            return "Play";
        case GameState::Win:
            return "Win";
        case GameState::Lose:
            return "Lose";
        case GameState::Resume:
            return "Resume";
    }
    return nullptr;
}

}  // namespace game
