#include "platform/ui/Button.h"

#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

void Button::Describe(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable)
        .Field("selected", &Button::selected)
        .Field("focusable", &Button::focusable)
        .Field("back", &Button::back)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("selectedColor", &Button::selectedColor);
}

glm::vec4 Button::CurrentTint() const {
    // Order is priority: a selected button under a finger shows pressedColor.
    if (!interactable) return disabledColor;
    if (_pressed) return pressedColor;
    if (selected) return selectedColor;
    return normalColor;
}

void Button::Click() {
    if (!Clickable()) return;
    scene().Guard(this, "onClick", [this] { onClick.Raise(); });
}

void Button::OnDisable() {
    // With _held cleared, a button hidden and reshown mid-touch does not click when
    // Canvas::PointerUp comes.
    _pressed = _held = false;
}

}  // namespace platform
