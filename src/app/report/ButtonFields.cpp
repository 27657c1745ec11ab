#include <cmath>

#include "app/ReportFields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiComponents.h"

namespace app {

namespace {

double Round(float value) {
    return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

}  // namespace

void AddButtonFields(nlohmann::json& report, platform::Engine& engine) {
    report["buttons"] = nlohmann::json::array();
    if (!engine.HasScene()) return;
    // Every button a player sees now, where a tap on the 1080 x 1920 reference
    // screen finds it: the canvas fits that screen exactly, so its units are the
    // input script's pixels there (origin lower-left).
    for (platform::Button* button : engine.scene().FindObjectsOfType<platform::Button>()) {
        if (!button->isActiveAndEnabled()) continue;
        auto* rect = button->object().GetComponent<platform::RectTransform>();
        if (!rect) continue;
        const platform::UiRect at = rect->CanvasRect();
        report["buttons"].push_back({{"path", button->object().Path()},
                                     {"x", Round(at.min.x)},
                                     {"y", Round(at.min.y)},
                                     {"width", Round(at.size.x)},
                                     {"height", Round(at.size.y)},
                                     {"interactable", button->interactable}});
    }
}

}  // namespace app
