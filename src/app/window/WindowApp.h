#pragma once
#include <chrono>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/window/FrameClock.h"
#include "app/window/GlyphWarmup.h"
#include "app/window/PauseReasons.h"
#include "app/window/ScriptedInput.h"
#include "app/window/ShaderProgram.h"
#include "app/window/WindowEvent.h"

namespace platform {
class Engine;
}  // namespace platform

namespace app {

class FontAtlas;
class FrameStats;
class InputScript;
class OpenAlBackend;
class SceneRenderer;
class UiRenderer;
class WindowHost;
struct ScreenFit;

/// The game in a window: each frame takes the window's events (touch or mouse
/// as the one pointer, mapped into the game screen: the 1080 x 1920 reference
/// grown to the window's shape), runs as many fixed game frames of 1/60 s as the
/// wall clock has moved on (so a run plays the same as headless),
/// plays sound and draws the scene and its UI over the whole window. Minimised or in the
/// background, it saves the store and runs no game frames until it is back; a pad
/// pulled out mid-game does the same until the player presses something. Keys
/// and pads go to the engine's input in the game's names.
///
/// One frame is one call of Frame(), so a browser's main loop can drive it; on
/// the desktop Run() loops.
///
/// The host (a desktop window or a browser canvas) brings the GL context and
/// the events; the drawing, sound and game are the same in both.
///
/// Test hooks, read from the environment: SKYPUTT_TEST_POINTER=mouse|finger|synthetic says who
/// makes the input script's events (synthetic: SDL's own echoes, which must be dropped);
/// SKYPUTT_TEST_MINIMISE=AT:FOR minimises the window at AT seconds of game time
/// for FOR seconds of wall time; SKYPUTT_FRAME_STATS=FILE writes frame timings
/// there at exit and lets frames run unpaced.
class WindowApp {
public:
    /// What the run does each frame, and when it is over.
    struct Hooks {
        std::function<void(float dt)> frame;  ///< one game frame of `dt` seconds
        std::function<bool()> finished;       ///< true once the run's limits are reached
    };

    /// `launched` is when the program started, for the time to the first frame.
    WindowApp(const Options& options, platform::Engine& engine,
              std::chrono::steady_clock::time_point launched, std::unique_ptr<WindowHost> host);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    /// Opens the host, GL, the font and sound; false with the reason in `error`.
    /// `alongside` (the scene's load) runs on a second thread meanwhile, where
    /// there are threads, and must touch nothing of the window; when it says
    /// false, Open gives up once the host is up and returns false with `error` empty.
    bool Open(std::string& error, const std::function<bool()>& alongside = {});
    /// What OpenStep has come to.
    enum class Opening { More, Open, Failed };
    /// The same opening on one thread in four steps, one per call (a page yields to
    /// the browser between them, so none holds a tap or a paint back for long): the
    /// host and its programs handed over, the scene's load (`alongside`), the fonts
    /// and the letters the first frame shows, then the programs asked after. Call it
    /// again while it says More; Failed as Open's false.
    Opening OpenStep(std::string& error, const std::function<bool()>& alongside = {});
    void SetHooks(Hooks hooks) { _hooks = std::move(hooks); }
    /// Timed pointer events, delivered as mouse events through the window's own
    /// queue so they take the path a player's drag takes.
    void SetScript(const InputScript* script) { _scripted.SetScript(script); }

    /// One frame; false once the run is over (the last frame is drawn and, when
    /// asked for, saved as a screenshot).
    bool Frame();
    /// Frames until the run is over.
    void Run();

    bool paused() const { return _paused; }
    /// The host's clock: seconds since it opened.
    double Seconds() const;
    /// Seconds from the program's start to the first frame on screen, or nothing yet.
    std::optional<double> firstFrameSeconds() const { return _firstFrame; }

private:
    void MakeRenderers();
    /// The host's window and GL context, and the programs handed to the driver.
    bool OpenHost(std::string& error);
    /// Asks after the programs: a wait for a driver that compiles them elsewhere.
    bool FinishPrograms(std::string& error);
    /// What follows a window that opened with its scene, fonts and programs.
    void FinishOpening();
    void HandleEvents(bool& quit);
    /// The game frames the wall clock has moved on since the last shown frame, then
    /// sound and particles.
    void StepGame(double now);
    /// The run is over: the benchmark's figures, when asked for.
    void Finish();
    void HandlePointer(const WindowEvent& event);
    /// Follows the pause's reasons: sound, the store's save and the clock.
    void FollowPause();
    void Draw();
    void Present(bool last);
    void CheckGlErrors(const char* where);
    ScreenFit InputFit() const;
    /// The game screen and its safe area follow the window's shape.
    void FollowWindowShape();

    const Options& _options;
    platform::Engine& _engine;
    std::chrono::steady_clock::time_point _launched;
    Hooks _hooks;
    ScriptedInput _scripted;
    std::unique_ptr<WindowHost> _window;
    std::unique_ptr<FontAtlas> _font;
    std::optional<GlyphWarmup> _laterGlyphs;  // letters rasterised after the first frame
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<UiRenderer> _ui;
    std::unique_ptr<OpenAlBackend> _audio;
    std::unique_ptr<FrameStats> _stats;
    std::vector<WindowEvent> _events;
    std::vector<WindowEvent> _scriptedKeys;  // the input script's key and pad lines due now
    GlslDialect _dialect = GlslDialect::Core330;
    FrameClock _clock{HeadlessRunner::kFrame};
    double _audioClock = 0.0;
    int _sceneLoads = -1;
    PauseReasons _pause;
    bool _paused = false;
    bool _over = false;
    bool _glErrorsReported = false;
    int _framesToErrorCheck = 1;  // frames until the next look for GL errors
    std::optional<double> _firstFrame;
    int _openSteps = 0;      // OpenStep's calls so far
    bool _hostOpen = false;  // OpenStep's first step opened the host
};

}  // namespace app
