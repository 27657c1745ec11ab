#pragma once
#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Button;

/// The root of the UI: a reference resolution fitted whole into the screen and
/// grown along the screen's longer side, so the canvas covers the whole screen:
/// a phone taller than the reference gets a taller canvas of the same width, a
/// wider screen a wider one of the same height. Panels stretch over it and hold
/// their items inside the screen's safe area. It hit-tests touches for its
/// buttons: a touch that begins on an interactable button belongs to the UI.
///
/// While enabled it is the input's pointer capture. A button clicks when a touch
/// that began on it ends on it; a touch released elsewhere or cancelled does not
/// click, nor does a button that was disabled or hidden meanwhile.
class Canvas : public Component, public PointerCapture {
public:
    SKYPUTT_COMPONENT(Canvas)
    glm::vec2 referenceResolution{1080.0f, 1920.0f};

    /// Pixels per canvas unit on the input screen: the reference fitted whole.
    float ScreenScale() const;
    /// The canvas in its own units: the whole screen, at least the reference.
    glm::vec2 Size() const;
    /// Where the canvas lies on the input screen, in pixels: all of it.
    UiRect ScreenRect() const;
    /// The input's safe-area insets in canvas units.
    ScreenInsets SafeInsets() const;
    /// The safe area in canvas units: the canvas less its insets.
    UiRect SafeRect() const;
    /// Screen pixels to canvas units and back, for the input screen size.
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;
    /// The topmost active, interactable button under a canvas point, or null.
    /// Later in hierarchy order is drawn later, so it is on top.
    Button* HitTest(glm::vec2 canvasPoint) const;
    /// The button a touch holds pressed now, or null.
    Button* pressedButton() const;

    /// Takes the input's pointer capture.
    void OnEnable() override;
    /// Gives the capture back (when it still has it) and drops any press.
    void OnDisable() override;

    /// A touch began: presses the button under it and takes the touch, or
    /// returns false and leaves the touch to the game.
    bool PointerDown(glm::vec2 screen) override;
    /// The held touch moved: the pressed look shows only while it is over the button.
    void PointerMove(glm::vec2 screen) override;
    /// The held touch ended: clicks the pressed button when the touch is still on it.
    void PointerUp(glm::vec2 screen) override;
    /// The held touch was cancelled: no click.
    void PointerCancel() override;

    /// The fields a scene file may set.
    static void Describe(TypeBuilder<Canvas>& t);

private:
    void Release();

    Ref<Button> _pressed;
};

}  // namespace platform
