#include "app/web/BrowserPads.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstring>
#include <set>

namespace app {

namespace {

using Kind = platform::ControlEvent::Kind;

/// The standard layout's buttons the game has a use for, by their index.
const char* ButtonName(int index) {
    switch (index) {
        case 0:
            return "A";
        case 1:
            return "B";
        case 8:
            return "Back";
        case 9:
            return "Start";
        case 12:
            return "DpadUp";
        case 13:
            return "DpadDown";
        case 14:
            return "DpadLeft";
        case 15:
            return "DpadRight";
        default:
            return nullptr;
    }
}

}  // namespace

BrowserPads::~BrowserPads() {
    if (!_open) return;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
}

void BrowserPads::Open() {
    _open = true;
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &OnKey);
}

std::string BrowserPads::KeyName(const std::string& key) {
    if (key == "ArrowLeft") return "Left";
    if (key == "ArrowRight") return "Right";
    if (key == "ArrowUp") return "Up";
    if (key == "ArrowDown") return "Down";
    if (key == " ") return "Space";
    if (key == "Enter" || key == "Escape" || key == "Backspace") return key;
    return {};
}

int BrowserPads::OnKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    std::string name = KeyName(event->key);
    if (name.empty()) return EM_FALSE;  // not the game's: the page keeps it (Tab, a shortcut)
    // A key held down repeats as one press; it is still the game's, so the page does not scroll.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && event->repeat) return EM_TRUE;
    static_cast<BrowserPads*>(self)->_keys.push_back(
        WindowEvent::Of({Kind::Key, name, 0, type == EMSCRIPTEN_EVENT_KEYDOWN, 0.0f}));
    return EM_TRUE;
}

void BrowserPads::Poll(std::vector<WindowEvent>& out) {
    out.insert(out.end(), _keys.begin(), _keys.end());
    _keys.clear();
    ReadPads(out);
}

void BrowserPads::ReadPads(std::vector<WindowEvent>& out) {
    std::set<int> seen;
    if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
        const int count = emscripten_get_num_gamepads();
        for (int index = 0; index < count; ++index) {
            EmscriptenGamepadEvent state;
            if (emscripten_get_gamepad_status(index, &state) != EMSCRIPTEN_RESULT_SUCCESS ||
                !state.connected)
                continue;
            Pad now;
            for (int b = 0; b < static_cast<int>(now.buttons.size()) && b < state.numButtons; ++b)
                now.buttons[static_cast<size_t>(b)] = state.digitalButton[b];
            for (int a = 0; a < 2 && a < state.numAxes; ++a)
                now.stick[static_cast<size_t>(a)] =
                    std::isfinite(state.axis[a]) ? static_cast<float>(state.axis[a]) : 0.0f;
            seen.insert(index);
            Compare(index, now, out);
        }
    }
    // A pad no longer listed was pulled out: the game lets go of what it held.
    for (auto it = _pads.begin(); it != _pads.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        out.push_back(WindowEvent::Of({Kind::PadRemoved, {}, it->first, false, 0.0f}));
        it = _pads.erase(it);
    }
}

void BrowserPads::Compare(int index, const Pad& now, std::vector<WindowEvent>& out) {
    auto known = _pads.find(index);
    if (known == _pads.end()) {
        out.push_back(WindowEvent::Of({Kind::PadAdded, {}, index, false, 0.0f}));
        known = _pads.emplace(index, Pad{}).first;
    }
    Pad& before = known->second;
    for (size_t b = 0; b < now.buttons.size(); ++b) {
        const char* name = ButtonName(static_cast<int>(b));
        if (name && now.buttons[b] != before.buttons[b])
            out.push_back(WindowEvent::Of({Kind::PadButton, name, index, now.buttons[b], 0.0f}));
    }
    const char* axes[] = {"leftx", "lefty"};
    for (size_t a = 0; a < 2; ++a)
        if (now.stick[a] != before.stick[a])
            out.push_back(WindowEvent::Of({Kind::Axis, axes[a], index, false, now.stick[a]}));
    before = now;
}

}  // namespace app
