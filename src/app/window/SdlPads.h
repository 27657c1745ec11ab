#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/window/WindowEvent.h"

union SDL_Event;

namespace app {

/// The keyboard and SDL's game controllers, in the game's names: keys as
/// "Left", "Space", "Enter", "Escape", buttons as "A", "B", "DpadUp", the left
/// stick as "leftx" and "lefty" from -1 to 1. Controllers are opened as they are
/// plugged in and closed as they are pulled out; each is a pad numbered by SDL's
/// instance id, so two pads at once stay apart.
class SdlPads {
public:
    SdlPads() = default;
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    /// Starts SDL's controller part; without it the keyboard still works.
    void Open();
    /// Turns a key or controller event into window events; false for any other event.
    bool Translate(const SDL_Event& event, std::vector<WindowEvent>& out);

    /// The game's name of an SDL key, or empty for one the game does not use.
    static std::string KeyName(int sdlKey);
    /// The game's name of an SDL controller button, or empty.
    static std::string ButtonName(int sdlButton);

private:
    void Add(int deviceIndex, std::vector<WindowEvent>& out);
    void Remove(int instance, std::vector<WindowEvent>& out);

    std::map<int, void*> _pads;  // instance id -> SDL_GameController
    bool _open = false;
};

}  // namespace app
