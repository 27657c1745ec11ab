#include "app/window/WindowApp.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/InputScript.h"
#include "app/window/FontAtlas.h"
#include "app/window/GlApi.h"
#include "app/window/OpenAlBackend.h"
#include "app/window/SceneRenderer.h"
#include "app/window/ScreenFit.h"
#include "app/window/Screenshot.h"
#include "app/window/SdlWindow.h"
#include "app/window/UiRenderer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"

namespace app {

namespace {

constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr double kTargetFrame = 1.0 / 60.0;
constexpr float kLongestFrame = 0.1f;  // a stall must not throw the ball through a platform
const glm::vec3 kBars{0.08f, 0.11f, 0.2f};

bool EnvironmentSays(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::string(value) != "0";
}

/// Peak resident memory in bytes, where the system tells it.
long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) * 1024;
    return -1;
}

}  // namespace

/// Frame timings for the window benchmark (SKYPUTT_FRAME_STATS names the file).
struct WindowApp::FrameStats {
    std::string file;
    double gameSeconds = 0.0;
    int64_t gameFrames = 0;
    double emptySeconds = 0.0;
    int64_t emptyFrames = 0;
};

WindowApp::WindowApp(const Options& options, platform::Engine& engine,
                     std::chrono::steady_clock::time_point launched)
    : _options(options), _engine(engine), _launched(launched) {
    if (const char* file = std::getenv("SKYPUTT_FRAME_STATS"); file && *file) {
        _stats = std::make_unique<FrameStats>();
        _stats->file = file;
    }
    // A test hook: "AT:FOR" minimises the window at AT seconds of game time and
    // restores it FOR seconds of wall time later, through the window's own queue.
    if (const char* source = std::getenv("SKYPUTT_TEST_POINTER"); source && *source) {
        std::string kind = source;
        _pointerSource =
            static_cast<int>(kind == "finger"      ? SdlWindow::PointerSource::Finger
                             : kind == "synthetic" ? SdlWindow::PointerSource::MouseFromTouch
                                                   : SdlWindow::PointerSource::Mouse);
    }
    if (const char* spec = std::getenv("SKYPUTT_TEST_MINIMISE"); spec && *spec) {
        std::istringstream in(spec);
        char colon = 0;
        if (!(in >> _minimiseAt >> colon >> _minimiseFor) || colon != ':') _minimiseAt = -1.0;
    }
}

WindowApp::~WindowApp() {
    if (_audio) _engine.audio().SetBackend(nullptr);
}

bool WindowApp::Open(std::string& error) {
    SdlWindow::Settings settings;
    settings.size = _options.window;
    settings.gles = EnvironmentSays("SKYPUTT_GLES");
    _dialect = settings.gles ? GlslDialect::Es300 : GlslDialect::Core330;
    _window = std::make_unique<SdlWindow>();
    if (!_window->Open(settings, error)) return false;
    auto glText = [](GLenum name) {
        const GLubyte* text = glGetString(name);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string("?");
    };
    _engine.log().Info("OpenGL " + glText(GL_VERSION) + " on " + glText(GL_RENDERER));
    if (!_window->vsync()) _engine.log().Info("no vsync here: frames are paced by the clock");

    _font = std::make_unique<FontAtlas>();
    if (!_font->Load(kBoldFont, kRegularFont, error)) return false;
    _scene = std::make_unique<SceneRenderer>(*_font, _engine.log());
    _ui = std::make_unique<UiRenderer>(*_font, _engine.log());
    if (!_scene->Init(_dialect, error) || !_ui->Init(_dialect, error)) return false;
    CheckGlErrors("start-up");

    // The game always sees the reference screen; the window's pixels are mapped into it.
    _engine.input().SetScreenSize(kReferenceScreen);
    if (_options.mute) {
        _engine.log().Info("--mute: no sound");
    } else {
        _audio = std::make_unique<OpenAlBackend>(_engine.log());
        if (_audio->Open())
            _engine.audio().SetBackend(_audio.get());
        else
            _audio.reset();
    }
    return true;
}

ScreenFit WindowApp::InputFit() const {
    return ScreenFit::Of(glm::vec2(_window->WindowSize()), glm::vec2(kReferenceScreen));
}

void WindowApp::InjectDueEvents() {
    double next = _engine.time().time + kTargetFrame;
    if (_minimiseAt >= 0.0 && _engine.time().time >= _minimiseAt) {
        _window->InjectMinimised(true);
        _resumeAt = _window->Seconds() + _minimiseFor;
        _minimiseAt = -1.0;
    }
    if (_resumeAt >= 0.0 && _window->Seconds() >= _resumeAt) {
        _window->InjectMinimised(false);
        _resumeAt = -1.0;
    }
    if (!_script || _paused) return;
    const auto& events = _script->events();
    ScreenFit fit = InputFit();
    // Due at the first frame whose game time reaches it, as in a headless run.
    while (_nextScripted < events.size() && events[_nextScripted].time <= next + 1e-6) {
        const platform::PointerEvent& pointer = events[_nextScripted++].pointer;
        using Type = platform::PointerEvent::Type;
        if (pointer.type == Type::Cancel) {
            // A mouse cannot be cancelled; the game hears it as a real cancel would reach it.
            _engine.input().Push(pointer);
            continue;
        }
        WindowEvent::Type type = pointer.type == Type::Down   ? WindowEvent::Type::PointerDown
                                 : pointer.type == Type::Move ? WindowEvent::Type::PointerMove
                                                              : WindowEvent::Type::PointerUp;
        // Every scripted event is a mouse event in the window's queue, like a player's.
        auto source = static_cast<SdlWindow::PointerSource>(_pointerSource);
        glm::vec2 at = fit.ToWindow(pointer.position);
        _window->InjectPointer(type, at, source);
        // SDL's echoes come in both kinds: touch posing as a mouse and the reverse.
        if (source == SdlWindow::PointerSource::MouseFromTouch)
            _window->InjectPointer(type, at, SdlWindow::PointerSource::TouchFromMouse);
    }
}

void WindowApp::HandleEvents(bool& quit) {
    _events.clear();
    _window->PollEvents(_events);
    for (const WindowEvent& event : _events) {
        switch (event.type) {
            case WindowEvent::Type::Quit:
                quit = true;
                break;
            case WindowEvent::Type::Background:
                SetPaused(true);
                break;
            case WindowEvent::Type::Foreground:
                SetPaused(false);
                break;
            default:
                HandlePointer(event);
                break;
        }
    }
}

void WindowApp::HandlePointer(const WindowEvent& event) {
    using Type = platform::PointerEvent::Type;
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

void WindowApp::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    if (_audio) _audio->SetPaused(paused);
    if (paused) {
        // The app may never come back from the background: keep the progress now.
        _engine.store().Save();
        _engine.log().Info("in the background: progress saved, game paused");
    } else {
        _lastFrame = _window->Seconds();  // the time away is no game time
        _engine.log().Info("back on screen: game resumes");
    }
}

bool WindowApp::Frame() {
    if (_over) return false;
    auto begun = std::chrono::steady_clock::now();
    InjectDueEvents();
    bool quit = false;
    HandleEvents(quit);
    double now = _window->Seconds();
    if (_paused && !quit) {
        _window->Sleep(0.05);
        return true;
    }
    if (!quit) {
        float dt = _lastFrame < 0.0
                       ? static_cast<float>(kTargetFrame)
                       : std::clamp(static_cast<float>(now - _lastFrame), 0.0005f, kLongestFrame);
        _lastFrame = now;
        _audioClock += dt;
        if (_hooks.frame)
            _hooks.frame(dt);
        else
            _engine.Frame(dt);
        if (_audio) _audio->Update(_audioClock);
        if (_engine.sceneLoads() != _sceneLoads) {
            _sceneLoads = _engine.sceneLoads();
            _scene->ResetScene();
        }
        if (_engine.HasScene()) _scene->Advance(_engine.scene(), _engine.time().time, dt);
    }
    bool last = quit || (_hooks.finished && _hooks.finished());
    Draw();
    Present(last);
    if (_stats) {
        _stats->gameSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        ++_stats->gameFrames;
    } else if (!_window->vsync()) {
        _window->Sleep(kTargetFrame - (_window->Seconds() - now));
    }
    if (last) {
        _over = true;
        if (_stats) {
            MeasureEmptyFrames();
            WriteStats();
        }
    }
    return !last;
}

void WindowApp::Run() {
    while (Frame()) {
    }
}

void WindowApp::Draw() {
    glm::ivec2 drawable = _window->DrawableSize();
    glm::ivec4 view = ScreenFit::Of(glm::vec2(drawable), glm::vec2(kReferenceScreen)).Viewport();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.x, drawable.y);
    // The sky covers the fitted screen; only bars beside it need clearing.
    bool bars = view.z < drawable.x || view.w < drawable.y || !_engine.HasScene();
    glClearColor(kBars.r, kBars.g, kBars.b, 1.0f);
    if (bars) glClear(GL_COLOR_BUFFER_BIT);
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
    CheckGlErrors("a frame");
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

void WindowApp::MeasureEmptyFrames() {
    // The floor a frame cannot go under here: clear and swap, nothing drawn.
    for (int i = 0; i < 120; ++i) {
        auto begun = std::chrono::steady_clock::now();
        glm::ivec2 drawable = _window->DrawableSize();
        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(kBars.r, kBars.g, kBars.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        _window->Swap();
        _stats->emptySeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        ++_stats->emptyFrames;
    }
}

void WindowApp::WriteStats() const {
    nlohmann::json stats;
    auto mean = [](double total, int64_t count) {
        return count > 0 ? total / static_cast<double>(count) : 0.0;
    };
    stats["gameFrames"] = _stats->gameFrames;
    stats["gameFrameSeconds"] = mean(_stats->gameSeconds, _stats->gameFrames);
    stats["emptyFrames"] = _stats->emptyFrames;
    stats["emptyFrameSeconds"] = mean(_stats->emptySeconds, _stats->emptyFrames);
    stats["firstFrameSeconds"] = _firstFrame ? *_firstFrame : -1.0;
    stats["peakResidentBytes"] = PeakResidentBytes();
    stats["vsync"] = _window->vsync();
    std::ofstream(_stats->file) << stats.dump(2) << "\n";
}

}  // namespace app
