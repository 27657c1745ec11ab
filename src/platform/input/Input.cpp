#include "platform/input/Input.h"

namespace platform {

void Input::ResetForScene() {
    _capture = nullptr;
    _touches.clear();
    _held = false;
    _uiOwned = false;
    _buttonDown = _buttonHeld = _buttonUp = false;
}

void Input::BeginFrame() {
    // Last frame's ended touch is gone; a touch that moved is stationary unless it moves again.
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

    while (!_queue.empty()) {
        PointerEvent e = _queue.front();
        bool phaseChange = e.type != PointerEvent::Type::Move;
        bool changedThisFrame = _buttonDown || _buttonUp ||
                                (!_touches.empty() && _touches[0].phase != TouchPhase::Stationary &&
                                 _touches[0].phase != TouchPhase::Moved);
        if (phaseChange && changedThisFrame) break;  // next frame
        _queue.pop_front();
        _pointer = e.position;
        switch (e.type) {
            case PointerEvent::Type::Down:
                if (_held) break;  // a second down without an up: ignore it
                _held = true;
                _uiOwned = _capture && _capture->PointerDown(e.position);
                if (!_uiOwned) {
                    _touches = {Touch{0, e.position, TouchPhase::Began}};
                    _buttonDown = true;
                    _buttonHeld = true;
                }
                break;
            case PointerEvent::Type::Move:
                if (!_held) break;
                if (_uiOwned) {
                    if (_capture) _capture->PointerMove(e.position);
                } else if (!_touches.empty()) {
                    _touches[0].position = e.position;
                    if (_touches[0].phase == TouchPhase::Stationary) _touches[0].phase = TouchPhase::Moved;
                }
                break;
            case PointerEvent::Type::Up:
            case PointerEvent::Type::Cancel: {
                if (!_held) break;
                bool cancel = e.type == PointerEvent::Type::Cancel;
                _held = false;
                if (_uiOwned) {
                    _uiOwned = false;
                    if (_capture) cancel ? _capture->PointerCancel() : _capture->PointerUp(e.position);
                } else if (!_touches.empty()) {
                    _touches[0].position = e.position;
                    _touches[0].phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
                    _buttonHeld = false;
                    _buttonUp = true;
                }
                break;
            }
        }
    }
}

}  // namespace platform
