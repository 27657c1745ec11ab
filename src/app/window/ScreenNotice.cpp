#include "app/window/ScreenNotice.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace app {

void ScreenNotice::Show(platform::Scene& scene, const std::string& text) {
    auto* canvas = scene.FindObjectOfType<platform::Canvas>(true);
    if (!canvas) return;
    platform::SceneObject* band = scene.CreateObject(kName, &canvas->object());
    auto* rect = band->AddComponent<platform::RectTransform>();
    rect->anchor = {0.5f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->stretch = {1.0f, 0.0f};
    rect->size = {0.0f, 300.0f};
    rect->safeArea = true;
    band->AddComponent<platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.8f};
    platform::SceneObject* line = scene.CreateObject("Text", band);
    auto* lineRect = line->AddComponent<platform::RectTransform>();
    lineRect->stretch = {1.0f, 1.0f};
    lineRect->size = {-60.0f, -40.0f};
    auto* label = line->AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = 40.0f;
    label->bold = false;
}

}  // namespace app
