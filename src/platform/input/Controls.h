#pragma once
#include <array>
#include <deque>
#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

/// What a key or a pad button asks of the game. One key may ask several: an
/// arrow aims while a shot is being lined up and moves the focus in a menu.
enum class GameAction {
    AimLeft,
    AimRight,
    PullMore,
    PullLess,
    Shoot,
    FocusUp,
    FocusDown,
    FocusLeft,
    FocusRight,
    Press,
    Back,
};
inline constexpr int kGameActions = 11;

/// A key or pad event as the window, the browser or an input script delivers
/// it, named in the game's own words ("Left", "Space", "A", "leftx"), so every
/// front-end maps its platform's codes once and the game sees the same names.
struct ControlEvent {
    enum class Kind { Key, PadButton, Axis, PadAdded, PadRemoved };
    Kind kind = Kind::Key;
    std::string name;  ///< the key, button or axis; empty for a pad's comings and goings
    int pad = 0;       ///< which pad (keys come from the keyboard)
    bool down = false;
    float value = 0.0f;  ///< an axis, -1..1 (y is down)
};

/// The keyboard and the pads of one frame: which game actions are held, which
/// were pressed since the last frame, and the left stick. Events queue and are
/// taken whole at the start of a frame, so a key pressed and let go between two
/// frames is still seen pressed once. Unknown keys and buttons ask nothing. A pad
/// that goes away lets go of everything it held.
class Controls {
public:
    /// Queues an event for the next frame.
    void Push(const ControlEvent& event) { _queue.push_back(event); }
    /// Takes the queued events (the input calls it first in a frame).
    void BeginFrame();

    /// Whether any key or pad holds the action down now.
    bool Held(GameAction action) const;
    /// Whether the action went down since the last frame.
    bool Pressed(GameAction action) const { return _pressed[Index(action)]; }
    /// Whether any action went down since the last frame.
    bool AnyPressed() const;
    /// The left stick of the pad pushed farthest, with a small dead zone: x right,
    /// y up, length at most 1; zero when no stick is pushed.
    glm::vec2 Stick() const;
    /// The pads plugged in now.
    int padCount() const { return static_cast<int>(_pads.size()); }
    /// Whether a pad went away since the last frame.
    bool padRemoved() const { return _padRemoved; }

    /// Whether a shot is lined up by keys now: arrows then aim rather than move the focus.
    void SetAiming(bool aiming) { _aiming = aiming; }
    bool aiming() const { return _aiming; }

    /// What a key or a pad button asks, in the game's names; nothing for one unknown.
    static std::vector<GameAction> KeyActions(const std::string& key);
    static std::vector<GameAction> ButtonActions(const std::string& button);
    /// The keyboard's source; pads are numbered from 0.
    static constexpr int kKeyboard = -1;

private:
    static size_t Index(GameAction action) { return static_cast<size_t>(action); }
    void Apply(const ControlEvent& event);
    void Hold(int source, const std::string& name, const std::vector<GameAction>& actions,
              bool down);
    void RemovePad(int pad);

    std::deque<ControlEvent> _queue;
    // What each source holds: (source, key or button name) -> its actions.
    std::map<std::pair<int, std::string>, std::vector<GameAction>> _held;
    std::map<int, glm::vec2> _sticks;  // pad -> raw left stick, y down
    std::set<int> _pads;
    std::array<bool, kGameActions> _pressed{};
    bool _padRemoved = false;
    bool _aiming = false;
};

}  // namespace platform
