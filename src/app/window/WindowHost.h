#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/window/WindowEvent.h"
#include "platform/input/ScreenInsets.h"

namespace platform {
class HapticMotor;
class ShareSink;
}  // namespace platform

namespace app {

/// Where the window app lives: a desktop window (SdlWindow) or a browser canvas.
/// It owns the GL context, turns the platform's events into window events and
/// keeps the clock; everything else draws and plays through GL and AL alone.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    /// Makes the surface and its GL context; false with the reason in `error`.
    virtual bool Open(std::string& error) = 0;
    /// Whether the context is OpenGL ES 3.0 (WebGL 2 is), so shaders build as 300 es.
    virtual bool gles() const = 0;
    /// Whether presenting waits for the display, so frames need no pacing of their own.
    virtual bool vsync() const = 0;

    /// Puts the surface on screen once everything is ready; it opens hidden.
    virtual void Show() = 0;
    /// Hands over the events that arrived since the last call.
    virtual void PollEvents(std::vector<WindowEvent>& out) = 0;
    virtual void Swap() = 0;

    /// The space pointer events are in.
    virtual glm::ivec2 WindowSize() const = 0;
    /// The window's edges that a notch, rounded corners or a home bar cover, in
    /// window points; a desktop window has none.
    virtual platform::ScreenInsets SafeArea() const { return {}; }
    /// The space GL draws in (larger than the window on dense screens).
    virtual glm::ivec2 DrawableSize() const = 0;
    /// Seconds since the host opened, from a monotonic clock.
    virtual double Seconds() const = 0;
    /// Waits, where the host may block; a browser's frame never does.
    virtual void Sleep(double seconds) const = 0;

    /// Who makes an injected pointer event: a mouse, a finger, or the platform
    /// echoing one as the other (those echoes must be dropped).
    enum class PointerSource { Mouse, Finger, MouseFromTouch, TouchFromMouse };
    /// Puts a pointer event (window points) in the host's queue as the source
    /// would, so scripted drags take the same path as a player's.
    virtual void InjectPointer(WindowEvent::Type type, glm::vec2 position,
                               PointerSource source) = 0;
    /// Puts a minimise or restore notice in the host's queue.
    virtual void InjectMinimised(bool minimised) = 0;
    /// What buzzes the player's hand here, once opened; null where nothing can.
    virtual platform::HapticMotor* Motor() { return nullptr; }
    /// Where a shared text goes here (a clipboard, a share sheet); null where nowhere.
    virtual platform::ShareSink* Sharer() { return nullptr; }
};

}  // namespace app
