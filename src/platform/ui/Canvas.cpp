#include "platform/ui/Canvas.h"

#include "platform/scene/TypeInfo.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace platform {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution);
}

float Canvas::ScreenScale() const {
    glm::vec2 screen(input().screenSize());
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

glm::vec2 Canvas::Size() const {
    float scale = ScreenScale();
    // A screen of no size (a minimised window) keeps the reference's layout.
    if (scale <= 0.0f) return referenceResolution;
    // Rounding must not leave the canvas a hair short of the reference.
    return glm::max(glm::vec2(input().screenSize()) / scale, referenceResolution);
}

UiRect Canvas::ScreenRect() const {
    return UiRect{glm::vec2(0.0f), glm::vec2(input().screenSize())};
}

ScreenInsets Canvas::SafeInsets() const {
    float scale = ScreenScale();
    if (scale <= 0.0f) return {};
    ScreenInsets in = input().safeArea();
    return {std::max(in.top, 0.0f) / scale, std::max(in.bottom, 0.0f) / scale,
            std::max(in.left, 0.0f) / scale, std::max(in.right, 0.0f) / scale};
}

UiRect Canvas::SafeRect() const {
    ScreenInsets in = SafeInsets();
    glm::vec2 min(in.left, in.bottom);
    return UiRect{min, glm::max(Size() - min - glm::vec2(in.right, in.top), glm::vec2(0.0f))};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const {
    float scale = ScreenScale();
    // A screen of no size maps everything onto the canvas's corner.
    if (scale <= 0.0f) return glm::vec2(0.0f);
    return screen / scale;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas) const {
    return canvas * ScreenScale();
}

Button* Canvas::HitTest(glm::vec2 canvasPoint) const {
    std::vector<Button*> buttons;
    object().GetComponentsInChildren(buttons);  // hierarchy order: drawn first to last
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Button* button = *it;
        if (!button->Clickable()) continue;
        auto* rect = button->object().GetComponent<RectTransform>();
        if (!rect) continue;
        // A button shrunk to nothing (scaled to 0 while it pops in or away) is
        // not there to be hit, even dead on its centre.
        const UiRect area = rect->CanvasRect();
        if (area.size.x > 0.0f && area.size.y > 0.0f && area.Contains(canvasPoint)) return button;
    }
    return nullptr;
}

Button* Canvas::pressedButton() const {
    Button* button = _pressed.get();
    return button && button->_held ? button : nullptr;
}

void Canvas::OnEnable() {
    input().SetCapture(this);
}

void Canvas::OnDisable() {
    Release();
    Input& in = input();
    if (in.capture() == this) in.SetCapture(nullptr);
}

bool Canvas::PointerDown(glm::vec2 screen) {
    Release();
    if (!isActiveAndEnabled()) return false;
    Button* button = HitTest(ScreenToCanvas(screen));
    if (!button) return false;
    button->_pressed = button->_held = true;
    _pressed = button;
    return true;
}

void Canvas::PointerMove(glm::vec2 screen) {
    // Sliding off shows the normal look; sliding back on shows the press again.
    Button* button = _pressed.get();
    if (button && button->_held) button->_pressed = HitTest(ScreenToCanvas(screen)) == button;
}

void Canvas::PointerUp(glm::vec2 screen) {
    Button* button = _pressed.get();
    bool held = button && button->_held;
    Release();
    // Only the button still held and on top under the finger clicks: one hidden,
    // greyed out or covered meanwhile does not.
    if (!held || !isActiveAndEnabled() || HitTest(ScreenToCanvas(screen)) != button) return;
    scene().Guard(button, "onClick", [button] { button->onClick.Raise(); });
}

void Canvas::PointerCancel() {
    Release();
}

void Canvas::Release() {
    Button* button = _pressed.get();
    _pressed = nullptr;
    if (button) button->_pressed = button->_held = false;
}

}  // namespace platform
