#include "support/GameTestContext.h"

#include <filesystem>

#include "game/adverts/AdvertsTypes.h"
#include "platform/ads/AdUnitIds.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace support {

GameTestContext::GameTestContext() {
    // One above Error, so errors are not echoed either; Errors() reads them from the log's
    // entries.
    _log.SetEchoLevel(static_cast<int>(platform::LogLevel::Error) + 1);
    _engine = std::make_unique<platform::Engine>(_store, _log);
    // The shipped advert unit identifiers, as a run reads them at start.
    _engine->adUnits() = platform::AdUnitIds::Load(
        std::filesystem::path(SKYPUTT_ASSETS_DIR) / "adverts.json", game::AdvertPlacementNames());
}

GameTestContext::~GameTestContext() {
    _engine.reset();  // a hook's failure while the scene goes is the test's too
    _errors.Check(_log, "the test's game");
}

void GameTestContext::Build(std::function<void(platform::Scene&)> builder) {
    // The builder is copied into the engine and runs again at reloads, so whatever it captures by
    // reference must live as long.
    _engine->SetSceneBuilder([builder](platform::Scene& scene) {
        scene.BeginBuild();
        builder(scene);
        std::vector<platform::SceneObject*> roots;
        for (auto& r : scene.roots()) roots.push_back(r.get());
        scene.EndBuild(roots);
    });
    _engine->LoadSceneNow();
}

void GameTestContext::Frames(int count) {
    for (int i = 0; i < count; ++i) _engine->Frame(kFrame);
}

void GameTestContext::Simulate(double seconds) {
    // The nanosecond taken off keeps a rounding shortfall from costing an extra frame.
    double until = _engine->time().time + seconds - 1e-9;
    while (_engine->time().time < until) _engine->Frame(kFrame);
}

// Asks before each frame and once more after the last, so a condition that already holds runs no
// frame.
bool GameTestContext::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    double until = _engine->time().time + maxSeconds;
    while (_engine->time().time < until) {
        if (done()) return true;
        _engine->Frame(kFrame);
    }
    return done();
}

std::vector<std::string> GameTestContext::Errors() const {
    std::vector<std::string> out;
    for (const auto& e : _log.Entries())
        if (e.level == platform::LogLevel::Error) out.push_back(e.text);
    return out;
}

void GameTestContext::TapMiddle(const platform::Canvas& canvas, platform::SceneObject& object) {
    const glm::vec2 at = canvas.CanvasToScreen(
        object.GetComponent<platform::RectTransform>()->CanvasRect().center());
    Down(at.x, at.y);
    Frames(1);
    Up(at.x, at.y);
    Frames(1);
}

}  // namespace support
