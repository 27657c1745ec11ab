#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/window/SdlClipboard.h"
#include "app/window/SdlRumble.h"
#include "app/window/WindowHost.h"

struct SDL_Window;
union SDL_Event;

namespace app {

/// The window's SDL part, and the only one: the window, its GL context, events
/// and the clock. The browser build puts its own canvas in this place.
class SdlWindow : public WindowHost {
public:
    struct Settings {
        glm::ivec2 size{540, 960};
        std::string title = "Skyputt";
        bool gles = false;  ///< ask for an OpenGL ES 3.0 context instead of 3.3 core
        /// Multisampling. Off by default: a software renderer (Xvfb's llvmpipe)
        /// pays dearly for it at start-up and every frame, and the shapes that
        /// matter most (UI, rings, dots, text) smooth their own edges.
        int samples = 0;
    };

    explicit SdlWindow(Settings settings) : _settings(std::move(settings)) {}
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// The platform's place for saved progress, or nothing when it has none.
    static std::optional<std::string> PreferencesPath();

    /// Why no window can be shown here (no display to put it on), or nothing
    /// when there may be one. Asked before anything is loaded, so a run that
    /// cannot be seen fails at once instead of playing unseen.
    static std::optional<std::string> MissingDisplay();

    /// Opens a resizable window with a GL context and vsync; false with the reason in `error`.
    bool Open(std::string& error) override;
    /// Turns SDL's queued events into window events. Pointer events made by SDL
    /// from the other kind (mouse from touch, touch from mouse) are dropped, so
    /// no touch counts twice; only the first finger down is followed.
    void PollEvents(std::vector<WindowEvent>& out) override;
    /// Puts the window on screen; it opens hidden.
    void Show() override;
    void Swap() override;

    /// The space pointer events are in.
    glm::ivec2 WindowSize() const override;
    /// The space GL draws in (larger than the window on dense screens).
    glm::ivec2 DrawableSize() const override;
    bool vsync() const override { return _vsync; }
    bool gles() const override { return _gles; }
    /// Seconds since the window opened, from a monotonic clock.
    double Seconds() const override;
    void Sleep(double seconds) const override;

    /// Puts a pointer event (window points) in SDL's queue as the source would,
    /// so scripted drags take the same path as a player's.
    void InjectPointer(WindowEvent::Type type, glm::vec2 position, PointerSource source) override;
    /// Puts a minimise or restore notice in SDL's queue.
    void InjectMinimised(bool minimised) override;
    /// SDL's rumble on the first device that has one, else nothing.
    platform::HapticMotor* Motor() override { return _rumble.get(); }
    /// SDL's clipboard.
    platform::ShareSink* Sharer() override { return &_clipboard; }

private:
    void Translate(const SDL_Event& event, std::vector<WindowEvent>& out);
    void TranslateFinger(const SDL_Event& event, std::vector<WindowEvent>& out);
    void TranslateWindow(const SDL_Event& event, std::vector<WindowEvent>& out);
    void InjectMouse(WindowEvent::Type type, glm::vec2 position, uint32_t which);
    void InjectFinger(WindowEvent::Type type, glm::vec2 position, int64_t touchId);

    Settings _settings;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _vsync = false;
    bool _gles = false;
    bool _fingerDown = false;
    int64_t _finger = 0;
    bool _mouseDown = false;
    uint64_t _start = 0;
    std::unique_ptr<SdlRumble> _rumble;
    SdlClipboard _clipboard;
};

}  // namespace app
