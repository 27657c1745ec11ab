#pragma once
#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {

/// A button: pressed and released over it raises `onClick`. The scene binds
/// operations to it ("onClick": ["GameController.Play"]). Its rectangle is the
/// RectTransform on the same object; the Canvas above it delivers the taps.
class Button : public Component {
public:
    SKYPUTT_COMPONENT(Button)
    bool interactable = true;  ///< false: greyed out, taps pass through it
    bool selected = false;     ///< the chosen one of a group (the ball or stick in use)
    bool focusable = true;     ///< false: keys pass it by (a backdrop that catches stray taps)
    bool back = false;         ///< Esc or a pad's B presses it: it closes what it sits in
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
    glm::vec4 selectedColor{1.0f, 0.95f, 0.6f, 1.0f};
    /// Raised by a tap on the button (or Click); a failing handler is logged.
    Event<> onClick;

    /// Whether a touch holds it down and is over it now.
    bool pressed() const { return _pressed; }
    /// Whether a tap would reach it now: interactable, enabled and shown.
    bool Clickable() const { return interactable && isActiveAndEnabled(); }
    /// The tint the look should have now (disabled, pressed, selected or normal).
    glm::vec4 CurrentTint() const;
    /// Presses it as a player's tap would (the bot and tests use the real path instead where they
    /// can).
    void Click();
    /// A hidden button loses its pressed look.
    void OnDisable() override;

    /// The fields a scene file may set.
    static void Describe(TypeBuilder<Button>& t);

private:
    friend class Canvas;
    bool _pressed = false;  // held by a touch that is over it now
    bool _held = false;     // held by a touch, over it or not; hiding it lets go
};

}  // namespace platform
