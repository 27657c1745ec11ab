#pragma once
#include "app/window/WindowEvent.h"

namespace app {

/// Why the game stands still: the window is away (minimised, hidden, in the
/// background), or a pad was pulled out in the middle of play. A pad pulled out
/// pauses as hiding the window does, and the player's next press (a key, a pad's
/// button, a touch) resumes; that press only resumes, it reaches nothing else.
class PauseReasons {
public:
    /// Takes one of the window's events; true when it is the press that resumes
    /// and must go no further.
    bool Take(const WindowEvent& event);
    bool paused() const { return _away || _padGone; }
    bool padGone() const { return _padGone; }
    /// Whether only a press ends the pause now (a pad gone, the window on screen).
    bool waitsForPress() const { return _padGone && !_away; }

private:
    static bool IsPress(const WindowEvent& event);

    bool _away = false;
    bool _padGone = false;
};

}  // namespace app
