#include "app/ReportFields.h"
#include "game/common/SettingsKeys.h"
#include "game/course/Difficulty.h"
#include "game/course/EventQueueController.h"
#include "game/course/LevelManager.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"

namespace app {

void AddCourseFields(nlohmann::json& report, platform::Engine& engine) {
    // The saved level index counts on past the last level, as the game shows it.
    report["level"] = engine.store().GetInt(game::keys::kLevel);
    report["landings"] = nullptr;
    report["difficulty"] = nullptr;
    if (!engine.HasScene()) return;
    platform::Scene& scene = engine.scene();
    if (auto* levels = scene.FindObjectOfType<game::LevelManager>(true))
        report["level"] = levels->CurrentLevelIndex();
    // Landings of the game running now, like its points.
    if (auto* hub = scene.FindObjectOfType<game::EventQueueController>(true))
        report["landings"] = hub->LandingCount();
    if (auto* difficulty = scene.FindObjectOfType<game::Difficulty>(true))
        report["difficulty"] = difficulty->DifficultyRatio();
}

}  // namespace app
