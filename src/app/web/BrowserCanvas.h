#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/web/BrowserShare.h"
#include "app/web/BrowserVibration.h"
#include "app/window/WindowHost.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenVisibilityChangeEvent;

namespace app {

/// The window app's home in a browser: the page's canvas with a WebGL 2
/// context, its touches and mouse as the one pointer (the first finger down is
/// followed, the others ignored; touches are not echoed as mouse clicks), and
/// the page's visibility as going to the background and coming back. The
/// canvas is kept at the page's size times the device's pixel ratio, so the
/// picture is sharp on a phone.
class BrowserCanvas : public WindowHost {
public:
    /// `selector` names the canvas element, as emscripten's html5 functions do.
    explicit BrowserCanvas(std::string selector = "#canvas") : _selector(std::move(selector)) {}
    ~BrowserCanvas() override;
    BrowserCanvas(const BrowserCanvas&) = delete;
    BrowserCanvas& operator=(const BrowserCanvas&) = delete;

    bool Open(std::string& error) override;
    bool gles() const override { return true; }
    /// The browser calls each frame at the display's pace.
    bool vsync() const override { return true; }

    /// The canvas is on the page from the start.
    void Show() override {}
    void PollEvents(std::vector<WindowEvent>& out) override;
    /// The browser shows the frame when the frame's callback returns.
    void Swap() override {}
    glm::ivec2 WindowSize() const override;
    /// The page's safe-area insets (CSS env(safe-area-inset-*)), in CSS pixels.
    platform::ScreenInsets SafeArea() const override;
    glm::ivec2 DrawableSize() const override;
    double Seconds() const override;
    void Sleep(double) const override {}
    void InjectPointer(WindowEvent::Type type, glm::vec2 position, PointerSource source) override;
    void InjectMinimised(bool minimised) override;
    /// The page's navigator.vibrate.
    platform::HapticMotor* Motor() override { return &_vibration; }
    /// The page's share sheet, else its clipboard.
    platform::ShareSink* Sharer() override { return &_share; }

    /// Called inside the page's event handler when the page is hidden: the next
    /// frame may never come (the tab is closing), so what must last is done here.
    void SetOnHidden(std::function<void()> onHidden) { _onHidden = std::move(onHidden); }
    /// Called inside a touch's or click's own handler, where the browser lets
    /// sound start.
    void SetOnGesture(std::function<void()> onGesture) { _onGesture = std::move(onGesture); }

private:
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    void Touch(int type, const EmscriptenTouchEvent& event);
    void Mouse(int type, const EmscriptenMouseEvent& event);
    void Visibility(bool hidden);
    /// The canvas's pixels follow its size on the page and the pixel ratio.
    void FitCanvas();

    std::string _selector;
    int _context = 0;
    std::vector<WindowEvent> _queue;
    std::function<void()> _onHidden;
    std::function<void()> _onGesture;
    bool _fingerDown = false;
    long _finger = 0;
    bool _mouseDown = false;
    bool _hidden = false;
    double _start = 0.0;
    BrowserVibration _vibration;
    BrowserShare _share;
};

}  // namespace app
