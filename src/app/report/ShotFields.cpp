#include "app/ReportFields.h"
#include "game/shot/Ball.h"
#include "game/shot/Control.h"
#include "platform/scene/Scene.h"

namespace app {

void AddShotFields(nlohmann::json& report, platform::Engine& engine) {
    report["shots"] = nullptr;
    report["ball"] = nullptr;
    if (!engine.HasScene()) return;
    platform::Scene& scene = engine.scene();
    // The control makes every call of Ball::Fly; it counts those of the live scene.
    if (auto* control = scene.FindObjectOfType<game::Control>(true))
        report["shots"] = control->shots();
    if (auto* ball = scene.FindObjectOfType<game::Ball>(true)) {
        const glm::vec3 at = ball->object().position();
        report["ball"] = {at.x, at.y, at.z};
    }
}

}  // namespace app
