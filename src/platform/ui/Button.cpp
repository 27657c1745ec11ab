#include "platform/ui/Button.h"

namespace platform {

glm::vec4 Button::CurrentTint() const {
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
    _pressed = _held = false;
}

}  // namespace platform
