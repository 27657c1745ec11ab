#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/window/WindowEvent.h"

struct EmscriptenKeyboardEvent;

namespace app {

/// The page's keyboard and the browser's gamepads, in the game's names (keys as
/// "Left", "Space", "Enter", "Escape"; buttons of the standard layout as "A",
/// "B", "DpadUp"; the left stick as "leftx" and "lefty"). Keys arrive as the page
/// hears them; the Gamepad API has no events for buttons, so the pads are read
/// every frame and what changed since the last frame becomes events, a pad that
/// appears or goes included. The game's keys do not scroll the page.
class BrowserPads {
public:
    ~BrowserPads();
    /// Starts listening to the page's keys.
    void Open();
    /// Hands over the keys heard and what the pads did since the last call.
    void Poll(std::vector<WindowEvent>& out);

    /// The game's name of a KeyboardEvent's key, or empty for one the game does not use.
    static std::string KeyName(const std::string& key);

private:
    static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    struct Pad {
        std::array<bool, 16> buttons{};
        std::array<float, 2> stick{};
    };
    void ReadPads(std::vector<WindowEvent>& out);
    void Compare(int index, const Pad& now, std::vector<WindowEvent>& out);

    std::vector<WindowEvent> _keys;
    std::map<int, Pad> _pads;  // by the browser's gamepad index
    bool _open = false;
};

}  // namespace app
