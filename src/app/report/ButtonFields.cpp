#include <cmath>

#include "app/ReportFields.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiComponents.h"

namespace app {

namespace {

double Round(float value) {
    return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

const platform::Canvas* CanvasAbove(const platform::SceneObject& object) {
    for (const platform::SceneObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<platform::Canvas>()) return canvas;
    return nullptr;
}

/// A button's rectangle on the input screen: where a tap in a script finds it.
platform::UiRect OnScreen(const platform::Canvas* canvas, const platform::UiRect& rect) {
    if (!canvas) return rect;
    return {canvas->CanvasToScreen(rect.min), rect.size * canvas->ScreenScale()};
}

}  // namespace

void AddButtonFields(nlohmann::json& report, platform::Engine& engine) {
    report["buttons"] = nlohmann::json::array();
    if (!engine.HasScene()) return;
    // Every button a player sees now, where a tap in an input script finds it:
    // pixels of the game screen (1080 wide on a portrait phone, origin lower-left),
    // which are the canvas's own units there.
    for (platform::Button* button : engine.scene().FindObjectsOfType<platform::Button>()) {
        if (!button->isActiveAndEnabled()) continue;
        auto* rect = button->object().GetComponent<platform::RectTransform>();
        if (!rect) continue;
        const platform::UiRect at = OnScreen(CanvasAbove(button->object()), rect->CanvasRect());
        report["buttons"].push_back({{"path", button->object().Path()},
                                     {"x", Round(at.min.x)},
                                     {"y", Round(at.min.y)},
                                     {"width", Round(at.size.x)},
                                     {"height", Round(at.size.y)},
                                     {"interactable", button->interactable}});
    }
}

}  // namespace app
