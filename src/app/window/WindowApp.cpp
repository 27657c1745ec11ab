#include "app/window/WindowApp.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "app/DataFolder.h"
#include "app/GameScreen.h"
#include "app/HeadlessRunner.h"
#include "app/InputScript.h"
#include "app/window/FontAtlas.h"
#include "app/window/FrameStats.h"
#include "app/window/GlApi.h"
#include "app/window/GlyphWarmup.h"
#include "app/window/OpenAlBackend.h"
#include "app/window/SceneRenderer.h"
#include "app/window/ScreenFit.h"
#include "app/window/Screenshot.h"
#include "app/window/UiRenderer.h"
#include "app/window/WindowHost.h"
#include "platform/audio/AudioSystem.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/share/Sharing.h"
#include "platform/store/SettingsStore.h"

namespace app {

namespace {

constexpr double kTargetFrame = 1.0 / 60.0;
constexpr double kGlyphsPerFrame = 0.002;  // seconds of a frame for letters not yet shown
#if defined(__EMSCRIPTEN__)
// A browser answers glGetError only once its GPU process has caught up, a stall
// each time: frames look for errors now and then there.
constexpr int kFramesPerErrorCheck = 300;
#else
constexpr int kFramesPerErrorCheck = 1;
#endif
const glm::vec3 kClear{0.08f, 0.11f, 0.2f};

/// The fonts from the data folder; on a second thread, so a fault is an error, never a throw.
bool LoadFonts(FontAtlas& font, std::string& error) {
    try {
        return font.Load(DataFolder::FontFile(FontWeight::Bold).string(),
                         DataFolder::FontFile(FontWeight::Regular).string(), error);
    } catch (const DataFolderError& e) {
        error = e.what();
        return false;
    }
}

}  // namespace

WindowApp::WindowApp(const Options& options, platform::Engine& engine,
                     std::chrono::steady_clock::time_point launched,
                     std::unique_ptr<WindowHost> host)
    : _options(options), _engine(engine), _launched(launched), _window(std::move(host)) {
    if (const char* file = std::getenv("SKYPUTT_FRAME_STATS"); file && *file)
        _stats = std::make_unique<FrameStats>(file);
}

WindowApp::~WindowApp() {
    if (_audio) _engine.audio().SetBackend(nullptr);
    _engine.haptics().SetMotor(nullptr);
    _engine.sharing().SetSink(nullptr);
}

void WindowApp::MakeRenderers() {
    _font = std::make_unique<FontAtlas>(_engine.log());
    _scene = std::make_unique<SceneRenderer>(*_font, _engine.log());
    _ui = std::make_unique<UiRenderer>(*_font, _engine.log());
}

bool WindowApp::OpenHost(std::string& error) {
    if (!_window->Open(error)) return false;
    _dialect = _window->gles() ? GlslDialect::Es300 : GlslDialect::Core330;
    // The programs are handed to the driver as soon as there is a context and
    // asked after last, so a driver that compiles on a thread (a browser's GPU
    // process) does it while the rest comes up.
    _scene->StartPrograms(_dialect);
    _ui->StartPrograms(_dialect);
    return true;
}

bool WindowApp::FinishPrograms(std::string& error) {
    return _scene->Init(error) && _ui->Init(error);
}

bool WindowApp::Open(std::string& error, const std::function<bool()>& alongside) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page without shared memory has no threads: one after the other, the
    // scene's load and the first letters while the GPU process compiles.
    Opening opening = Opening::More;
    while (opening == Opening::More) opening = OpenStep(error, alongside);
    return opening == Opening::Open;
#else
    MakeRenderers();
    bool loaded = false, fonts = false, opened = false;
    std::string fontError;
    // The window, its GL context and the shaders come up here while, on a second
    // thread, the scene loads and every letter is rasterised: neither side touches
    // the other's part, and nothing here logs until both are done.
    auto side = [&] {
        loaded = !alongside || alongside();
        fonts = loaded && LoadFonts(*_font, fontError);
        if (fonts && _engine.HasScene()) GlyphWarmup::Of(_engine.scene()).Into(*_font);
    };
    {
        std::jthread thread(side);
        opened = OpenHost(error) && FinishPrograms(error);
    }
    if (!loaded) {
        error.clear();
        return false;
    }
    if (!opened) return false;
    if (!fonts) {
        error = fontError;
        return false;
    }
    FinishOpening();
    return true;
#endif
}

WindowApp::Opening WindowApp::OpenStep(std::string& error, const std::function<bool()>& alongside) {
    switch (_openSteps++) {
        case 0:
            MakeRenderers();
            _hostOpen = OpenHost(error);  // the programs compile from here on
            return Opening::More;
        case 1:
            // The scene's problems are the player's news before the window's.
            if (alongside && !alongside()) {
                error.clear();
                return Opening::Failed;
            }
            return _hostOpen ? Opening::More : Opening::Failed;
        case 2:
            if (!LoadFonts(*_font, error)) return Opening::Failed;
            // The first frame waits only for the letters it shows; the rest follow it.
            if (_engine.HasScene()) {
                GlyphWarmup glyphs = GlyphWarmup::Of(_engine.scene());
                glyphs.ShownInto(*_font);
                _laterGlyphs = std::move(glyphs);
            }
            return Opening::More;
        default:
            if (!FinishPrograms(error)) return Opening::Failed;
            FinishOpening();
            return Opening::Open;
    }
}

void WindowApp::FinishOpening() {
    auto glText = [](GLenum name) {
        const GLubyte* text = glGetString(name);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string("?");
    };
    _engine.log().Info("OpenGL " + glText(GL_VERSION) + " on " + glText(GL_RENDERER));
    if (!_window->vsync()) _engine.log().Info("no vsync here: frames are paced by the clock");

    if (kFramesPerErrorCheck == 1) CheckGlErrors("start-up");  // else the second frame looks
    _window->Show();
    _engine.haptics().SetMotor(_window->Motor());
    _engine.sharing().SetSink(_window->Sharer());

    // The game sees the reference grown to the window's shape; the window's points map into it.
    FollowWindowShape();
    if (_options.mute) {
        _engine.log().Info("--mute: no sound");
    } else {
        _audio = std::make_unique<OpenAlBackend>(_engine.log());
        if (_audio->Open())
            _engine.audio().SetBackend(_audio.get());
        else
            _audio.reset();
    }
}

double WindowApp::Seconds() const {
    return _window->Seconds();
}

ScreenFit WindowApp::InputFit() const {
    return ScreenFit::Of(glm::vec2(_window->WindowSize()), glm::vec2(_engine.input().screenSize()));
}

void WindowApp::FollowWindowShape() {
    const glm::ivec2 window = _window->WindowSize();
    // A minimised window has no size: the game keeps the shape it had.
    if (window.x <= 0 || window.y <= 0) return;
    platform::Input& input = _engine.input();
    input.SetScreenSize(GameScreen::Of(window));
    // Insets on the command line are the game screen's already; the host's are its own points.
    input.SetSafeArea(_options.safeArea ? *_options.safeArea
                                        : GameScreen::Scaled(_window->SafeArea(), window));
}

void WindowApp::HandleEvents(bool& quit) {
    _events.clear();
    _window->PollEvents(_events);
    // The script's keys are due with the window's events of this frame, after them.
    _events.insert(_events.end(), _scriptedKeys.begin(), _scriptedKeys.end());
    _scriptedKeys.clear();
    for (const WindowEvent& event : _events) {
        if (_pause.Take(event)) continue;  // the press that resumes does nothing else
        switch (event.type) {
            case WindowEvent::Type::Quit:
                quit = true;
                break;
            case WindowEvent::Type::Background:
            case WindowEvent::Type::Foreground:
                break;
            case WindowEvent::Type::Control:
                _engine.input().controls().Push(event.control);
                break;
            default:
                HandlePointer(event);
                break;
        }
    }
    FollowPause();
}

void WindowApp::HandlePointer(const WindowEvent& event) {
    using Type = platform::PointerEvent::Type;
    // A replay plays the run's own touches: the viewer's would play another game.
    if (_options.replay) return;
    glm::vec2 at = InputFit().ToReference(event.position);
    switch (event.type) {
        case WindowEvent::Type::PointerDown:
            _engine.input().Push({Type::Down, at});
            break;
        case WindowEvent::Type::PointerMove:
            _engine.input().Push({Type::Move, at});
            break;
        case WindowEvent::Type::PointerUp:
            _engine.input().Push({Type::Up, at});
            break;
        case WindowEvent::Type::PointerCancel:
            _engine.input().Push({Type::Cancel, at});
            break;
        default:
            break;
    }
}

void WindowApp::FollowPause() {
    const bool paused = _pause.paused();
    if (paused == _paused) return;
    _paused = paused;
    if (_audio) _audio->SetPaused(paused);
    if (paused) {
        // The app may never come back from the background: keep the progress now.
        _engine.store().Save();
        _engine.log().Info(_pause.padGone() ? "a pad was pulled out: progress saved, game paused"
                                            : "in the background: progress saved, game paused");
    } else {
        _clock.Resume(_window->Seconds());  // the time away is no game time
        _engine.log().Info("back: game resumes");
    }
}

bool WindowApp::Frame() {
    if (_over) return false;
    auto begun = std::chrono::steady_clock::now();
    if (_laterGlyphs && _firstFrame && !_laterGlyphs->RestInto(*_font, kGlyphsPerFrame))
        _laterGlyphs.reset();
    const double begunCpu = _stats ? FrameStats::ProcessCpuSeconds() : 0.0;
    FollowWindowShape();
    _scripted.InjectDue(_engine.time().time, _window->Seconds(), _paused, _pause.waitsForPress(),
                        InputFit(), *_window, _engine.input(), _scriptedKeys);
    bool quit = false;
    HandleEvents(quit);
    double now = _window->Seconds();
    if (_paused && !quit) {
        _window->Sleep(0.05);
        return true;
    }
    if (!quit) StepGame(now);
    bool last = quit || (_hooks.finished && _hooks.finished());
    Draw();
    Present(last);
    if (_stats)
        _stats->AddGameFrame(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count(),
            FrameStats::ProcessCpuSeconds() - begunCpu);
    else if (!_window->vsync())
        _window->Sleep(kTargetFrame - (_window->Seconds() - now));
    if (last) Finish();
    return !last;
}

void WindowApp::StepGame(double now) {
    // Every game frame is the headless runner's fixed frame, so a run plays the
    // same wherever it is shown: a 30 Hz screen shows two game frames a frame, a
    // 120 Hz one shows some game frames twice.
    // A scripted run plays one game frame a shown frame, so each touch meets the
    // frame it was written for (a slow machine plays it slower); so does a measured
    // run, whose unpaced frames are each the work of one game frame and its drawing.
    const int due = _clock.FramesDue(now);
    const int frames = _options.inputScript || _stats ? 1 : due;
    float played = 0.0f;
    for (int i = 0; i < frames; ++i) {
        if (i > 0 && _hooks.finished && _hooks.finished()) break;
        const float dt = HeadlessRunner::kFrame;
        _audioClock += dt;
        played += dt;
        if (_hooks.frame)
            _hooks.frame(dt);
        else
            _engine.Frame(dt);
    }
    if (_audio) _audio->Update(_audioClock);
    if (_engine.sceneLoads() != _sceneLoads) {
        _sceneLoads = _engine.sceneLoads();
        _scene->ResetScene();
    }
    if (_engine.HasScene()) _scene->Advance(_engine.scene(), _engine.time().time, played);
}

void WindowApp::Finish() {
    _over = true;
    if (!_stats) return;
    _stats->MeasureEmptyFrames(*_window, 120);
    _stats->Write(_firstFrame ? *_firstFrame : -1.0, _window->vsync());
}

void WindowApp::Run() {
    while (Frame()) {
    }
}

void WindowApp::Draw() {
    glm::ivec2 drawable = _window->DrawableSize();
    glm::ivec4 view =
        ScreenFit::Of(glm::vec2(drawable), glm::vec2(_engine.input().screenSize())).Viewport();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.x, drawable.y);
    // Cleared whole though the sky covers the screen: a renderer then starts each
    // tile afresh instead of reading back the last frame (a tiled phone GPU, or
    // the software one), and a rounding pixel at the edge gets a quiet colour.
    glClearColor(kClear.r, kClear.g, kClear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(view.x, view.y, view.z, view.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.x, view.y, view.z, view.w);
    if (_engine.HasScene()) {
        _scene->Draw(_engine.scene(), static_cast<float>(view.z) / static_cast<float>(view.w));
        _ui->Draw(_engine.scene());
    }
    glDisable(GL_SCISSOR_TEST);
}

void WindowApp::Present(bool last) {
    if (last || kFramesPerErrorCheck == 1 || _framesToErrorCheck-- <= 0) {
        _framesToErrorCheck = kFramesPerErrorCheck - 1;
        CheckGlErrors("a frame");
    }
    if (last && _options.screenshot) {
        std::string error;
        if (!Screenshot::Save(*_options.screenshot, _window->DrawableSize(), error))
            _engine.log().Error("--screenshot: " + error);
    }
    _window->Swap();
    if (!_firstFrame)
        _firstFrame =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - _launched).count();
}

void WindowApp::CheckGlErrors(const char* where) {
    GLenum error = glGetError();
    if (error == GL_NO_ERROR || _glErrorsReported) return;
    _glErrorsReported = true;  // once is enough to go and look
    std::ostringstream text;
    text << "GL error 0x" << std::hex << error << " in " << where;
    _engine.log().Error(text.str());
}

}  // namespace app
