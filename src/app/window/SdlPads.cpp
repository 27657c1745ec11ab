#include "app/window/SdlPads.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace app {

SdlPads::~SdlPads() {
    for (auto& [instance, pad] : _pads)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    if (_open) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::Open() {
    // Pads already plugged in arrive as "added" events once the part is up.
    _open = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

std::string SdlPads::KeyName(int sdlKey) {
    switch (sdlKey) {
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_SPACE:
            return "Space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Enter";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_BACKSPACE:
            return "Backspace";
        default:
            return {};
    }
}

std::string SdlPads::ButtonName(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return "A";
        case SDL_CONTROLLER_BUTTON_B:
            return "B";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "Back";
        case SDL_CONTROLLER_BUTTON_START:
            return "Start";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "DpadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "DpadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "DpadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "DpadRight";
        default:
            return {};
    }
}

bool SdlPads::Translate(const SDL_Event& event, std::vector<WindowEvent>& out) {
    using Kind = platform::ControlEvent::Kind;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            std::string name = KeyName(event.key.keysym.sym);
            // Unknown keys go nowhere; a key held down repeats as one press.
            if (!name.empty() && !(event.type == SDL_KEYDOWN && event.key.repeat))
                out.push_back(
                    WindowEvent::Of({Kind::Key, name, 0, event.type == SDL_KEYDOWN, 0.0f}));
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            Add(event.cdevice.which, out);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(event.cdevice.which, out);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            std::string name = ButtonName(event.cbutton.button);
            if (!name.empty() && _pads.count(event.cbutton.which))
                out.push_back(
                    WindowEvent::Of({Kind::PadButton, name, static_cast<int>(event.cbutton.which),
                                     event.type == SDL_CONTROLLERBUTTONDOWN, 0.0f}));
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int axis = event.caxis.axis;
            if ((axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) ||
                !_pads.count(event.caxis.which))
                return true;
            float value = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
            out.push_back(
                WindowEvent::Of({Kind::Axis, axis == SDL_CONTROLLER_AXIS_LEFTX ? "leftx" : "lefty",
                                 static_cast<int>(event.caxis.which), false, value}));
            return true;
        }
        default:
            return false;
    }
}

void SdlPads::Add(int deviceIndex, std::vector<WindowEvent>& out) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (_pads.count(instance)) {
        SDL_GameControllerClose(pad);  // announced twice: it is open already
        return;
    }
    _pads[instance] = pad;
    out.push_back(
        WindowEvent::Of({platform::ControlEvent::Kind::PadAdded, {}, instance, false, 0.0f}));
}

void SdlPads::Remove(int instance, std::vector<WindowEvent>& out) {
    auto it = _pads.find(instance);
    if (it == _pads.end()) return;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
    _pads.erase(it);
    out.push_back(
        WindowEvent::Of({platform::ControlEvent::Kind::PadRemoved, {}, instance, false, 0.0f}));
}

}  // namespace app
