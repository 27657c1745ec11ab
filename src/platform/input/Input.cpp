#include "platform/input/Input.h"

namespace platform {

void Input::ResetForScene() {
    _capture = nullptr;
    _touches.clear();
    _held = false;
    _uiOwned = false;
    _buttonDown = _buttonHeld = _buttonUp = false;
    _controls.SetAiming(false);
}

void Input::BeginFrame() {
    _controls.BeginFrame();
    Age();
    // One phase change per frame, so a down and an up queued together still give
    // the readers a first frame and a last frame; moves in between merge.
    bool phaseChanged = false;
    while (!_queue.empty()) {
        if (phaseChanged && _queue.front().type != PointerEvent::Type::Move) break;
        // Popped first: a click handler run from here may queue events of its own.
        PointerEvent e = _queue.front();
        _queue.pop_front();
        phaseChanged = Apply(e) || phaseChanged;
    }
}

void Input::Age() {
    // Last frame's ended touch is gone; a touch that began or moved is stationary
    // unless it moves again.
    if (!_touches.empty()) {
        TouchPhase last = _touches[0].phase;
        if (last == TouchPhase::Ended || last == TouchPhase::Canceled) {
            _touches.clear();
        } else {
            _touches[0].phase = TouchPhase::Stationary;
        }
    }
    _buttonDown = false;
    _buttonUp = false;
}

bool Input::Apply(const PointerEvent& e) {
    switch (e.type) {
        case PointerEvent::Type::Down:
            return Begin(e.position);
        case PointerEvent::Type::Move:
            MoveTo(e.position);
            return false;
        case PointerEvent::Type::Up:
        case PointerEvent::Type::Cancel:
            return Finish(e);
    }
    return false;
}

bool Input::Begin(glm::vec2 position) {
    _pointer = position;
    if (_held) return false;  // a second down without an up: drop it
    _held = true;
    ++_downsTaken;
    // The UI is asked first; a touch it takes never reaches the game.
    _uiOwned = _capture && _capture->PointerDown(position);
    if (!_uiOwned) {
        _touches = {Touch{0, position, TouchPhase::Began}};
        _buttonDown = true;
        _buttonHeld = true;
    }
    return true;
}

void Input::MoveTo(glm::vec2 position) {
    _pointer = position;  // a mouse moves without a button too
    if (!_held) return;
    if (_uiOwned) {
        if (_capture) _capture->PointerMove(position);
        return;
    }
    if (_touches.empty()) return;
    _touches[0].position = position;
    // A touch stays Began in its first frame whatever it does in it.
    if (_touches[0].phase == TouchPhase::Stationary) _touches[0].phase = TouchPhase::Moved;
}

bool Input::Finish(const PointerEvent& e) {
    if (!_held) return false;  // an up without a down: drop it
    bool cancel = e.type == PointerEvent::Type::Cancel;
    // A cancel carries no position of its own: the touch stays where it was.
    glm::vec2 position = cancel ? _pointer : e.position;
    _pointer = position;
    _held = false;
    if (_uiOwned) {
        _uiOwned = false;
        if (_capture) cancel ? _capture->PointerCancel() : _capture->PointerUp(position);
        return true;
    }
    if (_touches.empty()) return true;
    _touches[0].position = position;
    _touches[0].phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
    _buttonHeld = false;
    _buttonUp = true;
    return true;
}

}  // namespace platform
