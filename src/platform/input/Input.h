#pragma once
#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/input/ScreenInsets.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};  ///< pixels, origin lower-left, y up
    TouchPhase phase = TouchPhase::Began;
};

/// A raw event of the one pointer (touch 0 / the primary mouse button), as the
/// window, the bot or an input script delivers it.
struct PointerEvent {
    enum class Type { Down, Move, Up, Cancel };
    Type type;
    glm::vec2 position{0.0f};
};

/// What the UI answers when a touch begins: whether a button took it. A touch the
/// UI takes is never shown to the game's touch readers.
class PointerCapture {
public:
    virtual ~PointerCapture() = default;
    virtual bool PointerDown(glm::vec2 screen) = 0;
    virtual void PointerMove(glm::vec2 screen) = 0;
    virtual void PointerUp(glm::vec2 screen) = 0;
    virtual void PointerCancel() = 0;
};

/// The input state of one frame: touches and the primary pointer button, built
/// from the queued events at the start of each frame. At most one phase change
/// (down, up, cancel) is taken per frame, so no phase is ever skipped; moves in
/// between are merged. A touch held without events is stationary.
class Input {
public:
    /// Queues an event for the next frame's snapshot.
    void Push(const PointerEvent& event) {
        if (_listener) _listener(event);
        _queue.push_back(event);
    }
    /// Hears every event as it is queued, whoever queues it (a replay's writer);
    /// an empty function for none.
    void SetListener(std::function<void(const PointerEvent&)> listener) {
        _listener = std::move(listener);
    }
    /// The listener set now (one who listens too hands each event on to it).
    const std::function<void(const PointerEvent&)>& listener() const { return _listener; }
    /// Takes the snapshot of this frame (the engine calls it first in a frame).
    void BeginFrame();
    /// A fresh scene starts with no UI and no held touch of the old one.
    void ResetForScene();

    void SetCapture(PointerCapture* capture) { _capture = capture; }
    /// The UI that is asked first when a touch begins, or null.
    PointerCapture* capture() const { return _capture; }
    void SetScreenSize(glm::ivec2 size) { _screen = size; }
    glm::ivec2 screenSize() const { return _screen; }
    void SetSafeArea(ScreenInsets insets) { _safeArea = insets; }
    /// The parts of the screen's edges a finger or an eye cannot use; none on a desktop.
    ScreenInsets safeArea() const { return _safeArea; }

    int touchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }

    bool GetMouseButtonDown(int button) const { return button == 0 && _buttonDown; }
    bool GetMouseButton(int button) const { return button == 0 && _buttonHeld; }
    bool GetMouseButtonUp(int button) const { return button == 0 && _buttonUp; }
    glm::vec2 mousePosition() const { return _pointer; }

    /// Whether the pointer is held down right now (by the game or by the UI).
    bool pointerHeld() const { return _held; }
    size_t queued() const { return _queue.size(); }

private:
    void Age();
    /// Applies one event; false when it changed no phase (a move, or an event that
    /// makes no sense now and is dropped).
    bool Apply(const PointerEvent& event);
    bool Begin(glm::vec2 position);
    void MoveTo(glm::vec2 position);
    bool Finish(const PointerEvent& event);

    std::deque<PointerEvent> _queue;
    std::function<void(const PointerEvent&)> _listener;
    std::vector<Touch> _touches;
    PointerCapture* _capture = nullptr;
    glm::ivec2 _screen{1080, 1920};
    ScreenInsets _safeArea;
    glm::vec2 _pointer{0.0f};
    bool _held = false;     // a pointer is down
    bool _uiOwned = false;  // ... and it belongs to the UI
    bool _buttonDown = false;
    bool _buttonHeld = false;
    bool _buttonUp = false;
};

}  // namespace platform
