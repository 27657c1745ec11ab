#include "app/window/SdlWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

namespace app {

namespace {

// A variable set to the empty string counts as not set.
bool EnvironmentHas(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// SDL's stand-ins for a display: they open "windows" no one can see.
bool UnseenDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

// Looks at the environment alone, so it can be asked before SDL is initialised. Elsewhere than on
// Linux and FreeBSD it reports nothing missing, and Open finds out.
std::optional<std::string> SdlWindow::MissingDisplay() {
    // A driver named by hand is taken as asked, even an unseen one.
    if (EnvironmentHas("SDL_VIDEODRIVER")) return std::nullopt;
#if defined(__linux__) || defined(__FreeBSD__)
    if (!EnvironmentHas("DISPLAY") && !EnvironmentHas("WAYLAND_DISPLAY"))
        return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#endif
    return std::nullopt;
}

// The context goes before the window it draws to. The rumble is a member, so it is destroyed after
// this body; it holds its own reference on the haptic subsystem, which quitting video and events
// here does not touch.
SdlWindow::~SdlWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_window || _context) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::optional<std::string> SdlWindow::PreferencesPath() {
    char* path = SDL_GetPrefPath("Skyputt", "skyputt");
    if (!path) return std::nullopt;
    std::string dir(path);
    // SDL allocated the path, so SDL must free it, once the string holds a copy.
    SDL_free(path);
    return dir;
}

bool SdlWindow::Open(std::string& error) {
    const Settings& settings = _settings;
    // A phone game: touches should not also arrive as mouse clicks, and the
    // mouse should not pose as a finger; both are filtered below as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    if (UnseenDriver(SDL_GetCurrentVideoDriver()) && !EnvironmentHas("SDL_VIDEODRIVER")) {
        error = std::string("no display to open the window on (SDL found only its ") +
                SDL_GetCurrentVideoDriver() + " driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    _gles = settings.gles;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        _gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, _gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, settings.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, settings.samples);
    // Hidden until Show(): the scene may still fail to load while it opens.
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.size.x, settings.size.y, flags);
    if (!_window && settings.samples > 0) {
        // Some displays offer no multisampling; a plain surface still works.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, settings.size.x, settings.size.y, flags);
    }
    if (!_window) {
        error = std::string("SDL window: ") + SDL_GetError();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        error = std::string("OpenGL ") + (_gles ? "ES 3.0" : "3.3 core") +
                " context: " + SDL_GetError();
        return false;
    }
    _vsync = SDL_GL_SetSwapInterval(1) == 0;
    _rumble = SdlRumble::OpenFirst();
    _pads.Open();
    _start = SDL_GetPerformanceCounter();
    return true;
}

void SdlWindow::Show() {
    SDL_ShowWindow(_window);
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}

glm::ivec2 SdlWindow::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

double SdlWindow::Seconds() const {
    // The subtraction is done on the integer counters, before the conversion to double, so no
    // precision is lost however large the counter has grown.
    return static_cast<double>(SDL_GetPerformanceCounter() - _start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindow::Sleep(double seconds) const {
    // Cut down to whole milliseconds: 0.0167 s asks for 16 ms. Zero and negative times return at
    // once, which also keeps a negative from reaching the unsigned cast.
    if (seconds > 0.0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

// Appends to `out` without clearing it, so events from an earlier call stay unless the caller
// empties it.
void SdlWindow::PollEvents(std::vector<WindowEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, out);
}

void SdlWindow::Translate(const SDL_Event& event, std::vector<WindowEvent>& out) {
    using Type = WindowEvent::Type;
    if (_pads.Translate(event, out)) return;
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            out.push_back({Type::Quit, {}});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back({Type::Background, {}});
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back({Type::Foreground, {}});
            break;
        case SDL_WINDOWEVENT:
            TranslateWindow(event, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            _mouseDown = true;
            out.push_back(
                {Type::PointerDown,
                 {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
            out.push_back(
                {Type::PointerMove,
                 {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !_mouseDown)
                break;
            _mouseDown = false;
            out.push_back(
                {Type::PointerUp,
                 {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            TranslateFinger(event, out);
            break;
        default:
            break;
    }
}

// SDL gives finger positions as fractions of the window, while mouse positions are in window
// points. Scaling by the window size brings both into one space: x = 0.5 in a window 540 wide
// gives 270.
void SdlWindow::TranslateFinger(const SDL_Event& event, std::vector<WindowEvent>& out) {
    using Type = WindowEvent::Type;
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    glm::vec2 size(WindowSize());
    glm::vec2 at(event.tfinger.x * size.x, event.tfinger.y * size.y);
    if (event.type == SDL_FINGERDOWN) {
        if (_fingerDown) return;  // a second finger: the game has one pointer
        _fingerDown = true;
        _finger = event.tfinger.fingerId;
        out.push_back({Type::PointerDown, at});
        return;
    }
    // Moves and lifts of other fingers end here. If the followed finger lifts while a second one
    // still rests on the screen, that second one stays ignored until it is put down anew.
    if (!_fingerDown || event.tfinger.fingerId != _finger) return;
    if (event.type == SDL_FINGERMOTION) {
        out.push_back({Type::PointerMove, at});
    } else {
        _fingerDown = false;
        out.push_back({Type::PointerUp, at});
    }
}

void SdlWindow::TranslateWindow(const SDL_Event& event, std::vector<WindowEvent>& out) {
    using Type = WindowEvent::Type;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // A held touch cannot finish while away: the game sees it cancelled.
            if (_fingerDown || _mouseDown) out.push_back({Type::PointerCancel, {}});
            // Cleared after the cancel is sent, so later moves and releases of the held touch are
            // dropped. The cancel goes out ahead of Background, letting the game end the drag
            // before it pauses.
            _fingerDown = _mouseDown = false;
            out.push_back({Type::Background, {}});
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Sent without checking for an earlier Background, so a Foreground can come alone, as
            // when Show() first reveals the window.
            out.push_back({Type::Foreground, {}});
            break;
        case SDL_WINDOWEVENT_CLOSE:
            out.push_back({Type::Quit, {}});
            break;
        default:
            break;
    }
}

// Mouse and Finger carry ordinary ids, which Translate accepts. The other two carry SDL's own
// marks for converted events, which Translate and TranslateFinger drop, so injecting them
// exercises those filters.
void SdlWindow::InjectPointer(WindowEvent::Type type, glm::vec2 position, PointerSource source) {
    switch (source) {
        case PointerSource::Mouse:
            InjectMouse(type, position, 0);
            break;
        case PointerSource::MouseFromTouch:
            InjectMouse(type, position, SDL_TOUCH_MOUSEID);
            break;
        case PointerSource::Finger:
            InjectFinger(type, position, 1);
            break;
        case PointerSource::TouchFromMouse:
            InjectFinger(type, position, SDL_MOUSE_TOUCHID);
            break;
    }
}

void SdlWindow::InjectMouse(WindowEvent::Type type, glm::vec2 position, uint32_t which) {
    SDL_Event event{};
    // SDL's mouse events hold whole points; adding a half rounds to the nearest, so 10.6 becomes
    // 11 rather than 10.
    int x = static_cast<int>(position.x + 0.5f);
    int y = static_cast<int>(position.y + 0.5f);
    Uint32 id = SDL_GetWindowID(_window);
    if (type == WindowEvent::Type::PointerMove) {
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = id;
        event.motion.which = which;
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        // Any type but PointerMove and PointerDown is sent as a release.
        bool down = type == WindowEvent::Type::PointerDown;
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = id;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void SdlWindow::InjectFinger(WindowEvent::Type type, glm::vec2 position, int64_t touchId) {
    SDL_Event event{};
    event.type = type == WindowEvent::Type::PointerDown   ? SDL_FINGERDOWN
                 : type == WindowEvent::Type::PointerMove ? SDL_FINGERMOTION
                                                          : SDL_FINGERUP;
    // The reverse of TranslateFinger's scaling: 270 in a window 540 wide becomes 0.5. The floor of
    // 1 avoids dividing by zero when the window reports no size.
    glm::vec2 size = glm::max(glm::vec2(WindowSize()), glm::vec2(1.0f));
    event.tfinger.touchId = touchId;
    // The same finger id for down, move and up, since TranslateFinger matches the later events to
    // the first by it.
    event.tfinger.fingerId = 0;
    event.tfinger.x = position.x / size.x;
    event.tfinger.y = position.y / size.y;
    event.tfinger.pressure = 1.0f;
    event.tfinger.windowID = SDL_GetWindowID(_window);
    SDL_PushEvent(&event);
}

// Only the notice is queued; the real window keeps its state. TranslateWindow then reacts as to a
// true minimise, cancelling a held pointer too.
void SdlWindow::InjectMinimised(bool minimised) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(_window);
    event.window.event = minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&event);
}

}  // namespace app
