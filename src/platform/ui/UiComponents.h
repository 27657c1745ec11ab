#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/TypeInfo.h"

namespace platform {

class Button;

/// A rectangle in canvas units (the 1080 x 1920 reference), origin lower-left.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

/// Where a UI object sits: an anchor point in its parent's rectangle (0..1 on
/// each axis), a size, and the object's local position as the offset from the
/// anchor (the anchored position). The object's scale scales the rectangle.
class RectTransform : public Component {
public:
    SKYPUTT_COMPONENT(RectTransform)
    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    /// The rectangle in canvas units, through every parent RectTransform.
    UiRect CanvasRect() const;

    static void Describe(TypeBuilder<RectTransform>& t) {
        t.Field("anchor", &RectTransform::anchor).Field("size", &RectTransform::size).Field("pivot", &RectTransform::pivot);
    }
};

/// The root of the UI: a reference resolution fitted into the screen (with bars
/// on the sides for other shapes). It hit-tests touches for its buttons: a touch
/// that begins on an interactable button belongs to the UI.
class Canvas : public Component, public PointerCapture {
public:
    SKYPUTT_COMPONENT(Canvas)
    glm::vec2 referenceResolution{1080.0f, 1920.0f};

    /// Screen pixels to canvas units and back, for the input screen size.
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;
    /// The topmost active, interactable button under a canvas point, or null.
    Button* HitTest(glm::vec2 canvasPoint) const;

    void OnEnable() override;
    void OnDisable() override;

    // PointerCapture
    bool PointerDown(glm::vec2 screen) override;
    void PointerMove(glm::vec2 screen) override;
    void PointerUp(glm::vec2 screen) override;
    void PointerCancel() override;

    static void Describe(TypeBuilder<Canvas>& t) { t.Field("referenceResolution", &Canvas::referenceResolution); }

private:
    Ref<Button> _pressed;
};

/// A coloured picture; `fillAmount` (0..1) crops it for bars ("rounded", "circle", "coin", "bar").
class Image : public Component {
public:
    SKYPUTT_COMPONENT(Image)
    enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2 };
    std::string sprite = "rounded";
    glm::vec4 color{1.0f};
    FillMethod fillMethod = FillMethod::None;
    float fillAmount() const { return _fill; }
    void SetFillAmount(float value);
    static void Describe(TypeBuilder<Image>& t) {
        t.Field("sprite", &Image::sprite)
            .Field("color", &Image::color)
            .Field("fillMethod", &Image::fillMethod)
            .Custom("fillAmount", [](Image& i, const FieldSource& s) { i.SetFillAmount(s.AsFloat()); });
    }

private:
    float _fill = 1.0f;
};

/// Text on the UI.
class Text : public Component {
public:
    SKYPUTT_COMPONENT(Text)
    enum class Align { Center = 0, Left = 1, Right = 2 };
    std::string text;
    float fontSize = 60.0f;
    glm::vec4 color{1.0f};
    Align align = Align::Center;
    bool bold = true;
    static void Describe(TypeBuilder<Text>& t) {
        t.Field("text", &Text::text)
            .Field("fontSize", &Text::fontSize)
            .Field("color", &Text::color)
            .Field("align", &Text::align)
            .Field("bold", &Text::bold);
    }
};

/// A button: pressed and released over it raises `onClick`. The scene binds
/// operations to it ("onClick": ["GameController.Play"]).
class Button : public Component {
public:
    SKYPUTT_COMPONENT(Button)
    bool interactable = true;
    bool selected = false;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.8f, 0.8f, 0.8f, 1.0f};
    glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
    glm::vec4 selectedColor{1.0f, 0.95f, 0.6f, 1.0f};
    Event<> onClick;

    bool pressed() const { return _pressed; }
    /// The tint the look should have now (disabled, pressed, selected or normal).
    glm::vec4 CurrentTint() const;
    /// Presses it as a player's tap would (the bot and tests use the real path instead where they can).
    void Click();

    static void Describe(TypeBuilder<Button>& t) {
        t.Field("interactable", &Button::interactable)
            .Field("selected", &Button::selected)
            .Field("normalColor", &Button::normalColor)
            .Field("pressedColor", &Button::pressedColor)
            .Field("disabledColor", &Button::disabledColor)
            .Field("selectedColor", &Button::selectedColor);
    }

private:
    friend class Canvas;
    bool _pressed = false;
};

}  // namespace platform
