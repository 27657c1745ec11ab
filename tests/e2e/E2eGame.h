#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/RunReport.h"
#include "game/course/EventQueueController.h"
#include "game/course/LevelManager.h"
#include "game/course/Platform.h"
#include "game/course/PlatformQueue.h"
#include "game/game_flow/GameController.h"
#include "game/game_flow/GameTally.h"
#include "game/score_display/TotalScorePresenter.h"
#include "game/scoring/MoneyKeeper.h"
#include "game/scoring/ScoresCalculator.h"
#include "game/shot/Ball.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiComponents.h"
#include "support/ErrorLogCheck.h"
#include "support/TempFolder.h"

namespace e2e {

/// A save folder of its own for one test, removed afterwards.
class SaveDir {
public:
    explicit SaveDir(const std::string& name) : _folder("e2e-" + name) {}
    const std::filesystem::path& path() const { return _folder.path(); }
    /// A save that holds only a balance, as a player's file would.
    void SaveMoney(int money) const {
        std::ofstream(path() / "settings.json") << "{\n  \"Money\": " << money << "\n}\n";
    }

private:
    support::TempFolder _folder;
};

/// The whole headless game on the real scene, in this process: what
/// `skyputt --headless` runs, frame by frame, with or without the bot.
class Game {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    struct Setup {
        std::optional<float> autoplay;  ///< the bot's skill, or no bot
        std::optional<app::StartMode> mode;
        uint64_t seed = 7;
        platform::AdSettings ads;                  ///< the simulated advert network
        std::optional<platform::DayNumber> daily;  ///< --daily's day: the calendar stands on it
    };

    Game(const SaveDir& dir, const Setup& setup) {
        app::Options options;
        options.headless = true;
        options.autoplay = setup.autoplay;
        options.mode = setup.mode;
        options.seed = setup.seed;
        options.ads = setup.ads;
        options.daily = setup.daily;
        options.saveDir = dir.path().string();
        _session = std::make_unique<app::GameSession>(options);
        _session->log().SetEchoLevel(static_cast<int>(platform::LogLevel::Error) + 1);
        _session->Load(app::GameSession::SceneFile(options));
    }
    ~Game() {
        if (!_quit) _session->Quit();
        _errors.Check(_session->log(), "the game");
    }
    /// The test provokes an error whose line contains `part` (see support::ErrorLogCheck).
    void ExpectErrorLog(std::string part) { _errors.Expect(std::move(part)); }

    /// One frame as the runner plays it: the bot first, when there is one.
    void Frame() { _session->Frame(kFrame); }
    /// One frame with the bot's hands off the screen.
    void FrameWithoutBot() { engine().Frame(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void FramesWithoutBot(int count) {
        for (int i = 0; i < count; ++i) FrameWithoutBot();
    }
    /// Frames until `done` holds, at most `seconds` of game time; false on time-out.
    bool RunUntil(const std::function<bool()>& done, double seconds, bool bot = true) {
        const double until = engine().time().time + seconds;
        while (!done()) {
            if (engine().time().time >= until) return false;
            bot ? Frame() : FrameWithoutBot();
        }
        return true;
    }
    /// What --mode does without the bot, once the first frame has run.
    void PressMode(app::StartMode mode) { _session->PressMode(mode); }
    void Quit() {
        _session->Quit();
        _quit = true;
    }

    /// A tap at the middle of the named button, through the screen.
    void Tap(const std::string& button) {
        platform::Button* b = Button(button);
        ASSERT_TRUE(b && b->Clickable()) << button;
        const glm::vec2 at = ScreenMiddle(*b);
        Push(platform::PointerEvent::Type::Down, at);
        Push(platform::PointerEvent::Type::Up, at);
    }
    /// The middle of the button on the screen, where a finger taps it.
    glm::vec2 ScreenMiddle(platform::Button& button) {
        auto* rect = button.object().GetComponent<platform::RectTransform>();
        auto* canvas = scene().FindObjectOfType<platform::Canvas>();
        return canvas->CanvasToScreen(rect->CanvasRect().center());
    }
    /// The run report the program would write now.
    nlohmann::json Report() { return app::RunReport::Make(*_session, 0.0); }
    /// A tap at the middle of a button the report lists (by scene path), at the
    /// input-script coordinates it gives; false when it is not listed.
    bool TapReported(const std::string& path) {
        const nlohmann::json report = Report();  // kept: the loop reads into it
        for (const auto& b : report["buttons"]) {
            if (b["path"] != path) continue;
            const glm::vec2 at(b["x"].get<float>() + 0.5f * b["width"].get<float>(),
                               b["y"].get<float>() + 0.5f * b["height"].get<float>());
            Push(platform::PointerEvent::Type::Down, at);
            Push(platform::PointerEvent::Type::Up, at);
            return true;
        }
        return false;
    }
    /// A drag of touch 0, one event a frame, as a finger makes it.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Push(platform::PointerEvent::Type::Down, from);
        Push(platform::PointerEvent::Type::Move, to);
        Push(platform::PointerEvent::Type::Up, to);
    }

    platform::Engine& engine() { return _session->engine(); }
    platform::Scene& scene() { return engine().scene(); }
    platform::SettingsStore& store() { return engine().store(); }
    game::GameController& controller() { return *Cached(_controller); }
    game::GameState state() { return controller().State(); }
    game::Ball& ball() { return *Cached(_ball); }
    game::PlatformQueue& queue() { return *Cached(_queue); }
    const game::GameTally& tally() { return _session->tally(); }
    platform::SceneObject& Screen(const std::string& name) {
        return *scene().Find("/Canvas/" + name);
    }
    bool Shown(const std::string& name) { return Screen(name).activeInHierarchy(); }
    platform::Button* Button(const std::string& name) {
        for (platform::Button* b : scene().FindObjectsOfType<platform::Button>(true))
            if (b->object().name() == name) return b;
        return nullptr;
    }
    template <class T>
    T* Find() {
        return scene().FindObjectOfType<T>(true);
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& e : _session->log().Entries())
            if (e.level == platform::LogLevel::Error) out.push_back(e.text);
        return out;
    }

private:
    /// The scene's one T, looked up again only after a scene load (the tests'
    /// conditions run every frame, and a search walks every component).
    template <class T>
    T* Cached(platform::Ref<T>& ref) {
        if (!ref || _loads != engine().sceneLoads()) {
            _controller = nullptr;
            _ball = nullptr;
            _queue = nullptr;
            _loads = engine().sceneLoads();
        }
        if (!ref) ref = Find<T>();
        return ref.get();
    }
    void Push(platform::PointerEvent::Type type, glm::vec2 at) {
        engine().input().Push({type, at});
        FrameWithoutBot();
    }

    std::unique_ptr<app::GameSession> _session;
    support::ErrorLogCheck _errors;
    bool _quit = false;
    int _loads = -1;
    platform::Ref<game::GameController> _controller;
    platform::Ref<game::Ball> _ball;
    platform::Ref<game::PlatformQueue> _queue;
};

}  // namespace e2e
