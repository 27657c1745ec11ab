#include "app/web/BrowserCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

namespace app {

namespace {

// The page reads its safe-area insets (top, bottom, left, right; CSS pixels)
// into `out`; zeros where the page gives none.
// clang-format off
EM_JS(void, ReadSafeArea, (float* out), {
    var insets = window.skyputtSafeArea ? window.skyputtSafeArea() : null;
    for (var i = 0; i < 4; ++i)
        HEAPF32[(out >> 2) + i] = insets && isFinite(insets[i]) ? Math.max(0, insets[i]) : 0;
});
// clang-format on

glm::vec2 PointOf(const EmscriptenTouchPoint& touch) {
    // Measured from the canvas's own corner in CSS pixels, the unit of WindowSize, not of
    // DrawableSize.
    return {static_cast<float>(touch.targetX), static_cast<float>(touch.targetY)};
}

}  // namespace

// The page's callbacks hold a raw pointer to this object, so they are taken off before it goes; a
// later event would otherwise reach freed memory.
BrowserCanvas::~BrowserCanvas() {
    const char* target = _selector.c_str();
    emscripten_set_touchstart_callback(target, nullptr, true, nullptr);
    emscripten_set_touchmove_callback(target, nullptr, true, nullptr);
    emscripten_set_touchend_callback(target, nullptr, true, nullptr);
    emscripten_set_touchcancel_callback(target, nullptr, true, nullptr);
    emscripten_set_mousedown_callback(target, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(target, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(target, nullptr, true, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, true, nullptr);
    if (_context > 0) emscripten_webgl_destroy_context(_context);
}

bool BrowserCanvas::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.antialias = false;  // as on the desktop: the shapes smooth their own edges
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    // WebGL 2 has all the game draws with; asking for every extension costs a
    // round trip to the GPU process each.
    attributes.enableExtensionsByDefault = EM_FALSE;
    const char* target = _selector.c_str();
    // Sized before the context is made, so its drawing buffer is made once.
    FitCanvas();
    _context = emscripten_webgl_create_context(target, &attributes);
    if (_context <= 0) {
        error = "this browser gives no WebGL 2 context (error " + std::to_string(_context) + ")";
        return false;
    }
    emscripten_webgl_make_context_current(_context);
    emscripten_set_touchstart_callback(target, this, true, &OnTouch);
    emscripten_set_touchmove_callback(target, this, true, &OnTouch);
    emscripten_set_touchend_callback(target, this, true, &OnTouch);
    emscripten_set_touchcancel_callback(target, this, true, &OnTouch);
    emscripten_set_mousedown_callback(target, this, true, &OnMouse);
    emscripten_set_mousemove_callback(target, this, true, &OnMouse);
    emscripten_set_mouseup_callback(target, this, true, &OnMouse);
    emscripten_set_visibilitychange_callback(this, true, &OnVisibility);
    _pads.Open();
    _start = emscripten_get_now() / 1000.0;
    return true;
}

void BrowserCanvas::PollEvents(std::vector<WindowEvent>& out) {
    FitCanvas();
    out.insert(out.end(), _queue.begin(), _queue.end());
    _queue.clear();
    _pads.Poll(out);
}

glm::ivec2 BrowserCanvas::WindowSize() const {
    double w = 0.0, h = 0.0;
    emscripten_get_element_css_size(_selector.c_str(), &w, &h);
    return {static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

platform::ScreenInsets BrowserCanvas::SafeArea() const {
    float insets[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // The script writes straight into this array. HEAPF32 is indexed in floats, hence the byte
    // address divided by 4 there.
    ReadSafeArea(insets);
    return {insets[0], insets[1], insets[2], insets[3]};
}

glm::ivec2 BrowserCanvas::DrawableSize() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(_selector.c_str(), &w, &h);
    return {w, h};
}

double BrowserCanvas::Seconds() const {
    return emscripten_get_now() / 1000.0 - _start;
}

void BrowserCanvas::FitCanvas() {
    double w = 0.0, h = 0.0;
    emscripten_get_element_css_size(_selector.c_str(), &w, &h);
    double ratio = emscripten_get_device_pixel_ratio();
    // Never below 1 pixel, as a canvas that is not laid out measures 0. The product is rounded:
    // 411 CSS pixels at a ratio of 2.625 are 1078.875, so 1079.
    int pixelsX = std::max(1, static_cast<int>(std::lround(w * ratio)));
    int pixelsY = std::max(1, static_cast<int>(std::lround(h * ratio)));
    glm::ivec2 now = DrawableSize();
    // Setting a canvas's size clears its picture even when the numbers are the same, so it is set
    // only on a change.
    if (now.x != pixelsX || now.y != pixelsY)
        emscripten_set_canvas_element_size(_selector.c_str(), pixelsX, pixelsY);
}

// Goes straight to the queue and leaves _fingerDown and _mouseDown alone, so an injected press
// does not block a real one. The source is not used.
void BrowserCanvas::InjectPointer(WindowEvent::Type type, glm::vec2 position, PointerSource) {
    _queue.push_back({type, position});
}

// Takes the path of a real visibility change, so _onHidden runs too and repeating the current
// state does nothing.
void BrowserCanvas::InjectMinimised(bool minimised) {
    Visibility(minimised);
}

// ---- the page's events ----------------------------------------------------

int BrowserCanvas::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    static_cast<BrowserCanvas*>(self)->Touch(type, *event);
    return EM_TRUE;  // handled: no scrolling, no zoom, no mouse events made from the touch
}

int BrowserCanvas::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    static_cast<BrowserCanvas*>(self)->Mouse(type, *event);
    return EM_TRUE;
}

int BrowserCanvas::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<BrowserCanvas*>(self)->Visibility(event->hidden);
    // Nothing to hold back here, unlike touch and mouse, where EM_TRUE stops the browser's default
    // action.
    return EM_FALSE;
}

void BrowserCanvas::Touch(int type, const EmscriptenTouchEvent& event) {
    using Type = WindowEvent::Type;
    // Runs before the fingers are sorted out, so the lift of a finger that is not the pointer
    // counts as a gesture too.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND && _onGesture) _onGesture();
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event.touches[i];
        // The list also holds fingers this event is not about. When a second finger lifts, the
        // first is listed unchanged, and without this test its pointer would end as well.
        if (!touch.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // The first finger down is the pointer until it lifts; the others only watch.
            if (_fingerDown || _mouseDown) continue;
            _fingerDown = true;
            _finger = touch.identifier;
            _queue.push_back({Type::PointerDown, PointOf(touch)});
            continue;
        }
        if (!_fingerDown || touch.identifier != _finger) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            _queue.push_back({Type::PointerMove, PointOf(touch)});
        } else {
            // Cleared on a cancel as well as on a lift; left set, it would block each later press
            // by finger or mouse.
            _fingerDown = false;
            _queue.push_back(
                {type == EMSCRIPTEN_EVENT_TOUCHEND ? Type::PointerUp : Type::PointerCancel,
                 PointOf(touch)});
        }
    }
}

void BrowserCanvas::Mouse(int type, const EmscriptenMouseEvent& event) {
    using Type = WindowEvent::Type;
    glm::vec2 at{static_cast<float>(event.targetX), static_cast<float>(event.targetY)};
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (_onGesture) _onGesture();
        // Only button 0 presses the pointer, though any button counts as a gesture.
        if (event.button != 0 || _fingerDown || _mouseDown) return;
        _mouseDown = true;
        _queue.push_back({Type::PointerDown, at});
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        // A mouse moving with no press under way sends nothing.
        if (_mouseDown) _queue.push_back({Type::PointerMove, at});
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        if (_onGesture) _onGesture();
        if (event.button != 0 || !_mouseDown) return;
        _mouseDown = false;
        _queue.push_back({Type::PointerUp, at});
    }
}

void BrowserCanvas::Visibility(bool hidden) {
    // Repeats are dropped, so _onHidden runs once for each time the page is hidden.
    if (hidden == _hidden) return;
    _hidden = hidden;
    if (hidden && _onHidden) _onHidden();
    _queue.push_back({hidden ? WindowEvent::Type::Background : WindowEvent::Type::Foreground, {}});
}

}  // namespace app
