#include "platform/input/Controls.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using A = GameAction;

constexpr float kDeadZone = 0.2f;

}  // namespace

std::vector<GameAction> Controls::KeyActions(const std::string& key) {
    static const std::map<std::string, std::vector<GameAction>> keys{
        {"Left", {A::AimLeft, A::FocusLeft}},
        {"Right", {A::AimRight, A::FocusRight}},
        {"Up", {A::PullMore, A::FocusUp}},
        {"Down", {A::PullLess, A::FocusDown}},
        {"Space", {A::Shoot, A::Press}},
        {"Enter", {A::Shoot, A::Press}},
        {"Escape", {A::Back}},
        {"Backspace", {A::Back}},
    };
    auto it = keys.find(key);
    return it == keys.end() ? std::vector<GameAction>{} : it->second;
}

std::vector<GameAction> Controls::ButtonActions(const std::string& button) {
    static const std::map<std::string, std::vector<GameAction>> buttons{
        {"A", {A::Shoot, A::Press}},
        {"B", {A::Back}},
        {"Back", {A::Back}},
        {"Start", {A::Press}},
        {"DpadLeft", {A::AimLeft, A::FocusLeft}},
        {"DpadRight", {A::AimRight, A::FocusRight}},
        {"DpadUp", {A::PullMore, A::FocusUp}},
        {"DpadDown", {A::PullLess, A::FocusDown}},
    };
    auto it = buttons.find(button);
    return it == buttons.end() ? std::vector<GameAction>{} : it->second;
}

void Controls::BeginFrame() {
    _pressed.fill(false);
    _padRemoved = false;
    while (!_queue.empty()) {
        ControlEvent event = std::move(_queue.front());
        _queue.pop_front();
        Apply(event);
    }
}

void Controls::Apply(const ControlEvent& e) {
    using Kind = ControlEvent::Kind;
    switch (e.kind) {
        case Kind::Key:
            Hold(kKeyboard, e.name, KeyActions(e.name), e.down);
            break;
        case Kind::PadButton:
            // A pad heard from before its arrival was announced is plugged in all the same.
            _pads.insert(e.pad);
            Hold(e.pad, e.name, ButtonActions(e.name), e.down);
            break;
        case Kind::Axis:
            _pads.insert(e.pad);
            if (!std::isfinite(e.value)) break;
            if (e.name == "leftx") _sticks[e.pad].x = std::clamp(e.value, -1.0f, 1.0f);
            if (e.name == "lefty") _sticks[e.pad].y = std::clamp(e.value, -1.0f, 1.0f);
            break;
        case Kind::PadAdded:
            _pads.insert(e.pad);
            break;
        case Kind::PadRemoved:
            RemovePad(e.pad);
            break;
    }
}

void Controls::Hold(int source, const std::string& name, const std::vector<GameAction>& actions,
                    bool down) {
    if (actions.empty()) return;  // an unknown key asks nothing
    auto key = std::make_pair(source, name);
    if (!down) {
        _held.erase(key);
        return;
    }
    // A key the platform repeats while held is one press.
    if (_held.count(key)) return;
    for (GameAction action : actions)
        if (!Held(action)) _pressed[Index(action)] = true;
    _held[key] = actions;
}

void Controls::RemovePad(int pad) {
    // Whatever it held is let go, or an action would stay down with nothing to lift it.
    for (auto it = _held.begin(); it != _held.end();)
        it = it->first.first == pad ? _held.erase(it) : std::next(it);
    _sticks.erase(pad);
    if (_pads.erase(pad)) _padRemoved = true;
}

bool Controls::Held(GameAction action) const {
    for (const auto& [key, actions] : _held)
        if (std::find(actions.begin(), actions.end(), action) != actions.end()) return true;
    return false;
}

bool Controls::AnyPressed() const {
    return std::find(_pressed.begin(), _pressed.end(), true) != _pressed.end();
}

glm::vec2 Controls::Stick() const {
    glm::vec2 best(0.0f);
    for (const auto& [pad, raw] : _sticks) {
        glm::vec2 up(raw.x, -raw.y);
        if (glm::length(up) > glm::length(best)) best = up;
    }
    float reach = glm::length(best);
    if (reach < kDeadZone) return glm::vec2(0.0f);
    // Past the dead zone the reach starts again from nothing, up to a full push.
    float scaled = std::min((reach - kDeadZone) / (1.0f - kDeadZone), 1.0f);
    return best / reach * scaled;
}

}  // namespace platform
