#include "platform/ui/RectTransform.h"

#include "platform/scene/TypeInfo.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchor", &RectTransform::anchor)
        .Field("size", &RectTransform::size)
        .Field("pivot", &RectTransform::pivot)
        .Field("stretch", &RectTransform::stretch)
        .Field("safeArea", &RectTransform::safeArea);
}

namespace {

/// The rectangle an object lays its children out in, and the scale they inherit.
struct LayoutFrame {
    UiRect rect;
    glm::vec2 scale{1.0f};
};

const Canvas* CanvasAbove(const SceneObject* object) {
    for (; object; object = object->parent())
        if (auto* canvas = object->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

/// The parent's rectangle less the safe-area insets of the canvas above.
UiRect SafePart(UiRect rect, const SceneObject& object) {
    const Canvas* canvas = CanvasAbove(&object);
    if (!canvas) return rect;
    ScreenInsets in = canvas->SafeInsets();
    rect.min += glm::vec2(in.left, in.bottom);
    rect.size =
        glm::max(rect.size - glm::vec2(in.left + in.right, in.bottom + in.top), glm::vec2(0.0f));
    return rect;
}

UiRect Place(const RectTransform& rt, LayoutFrame parent) {
    if (rt.safeArea) parent.rect = SafePart(parent.rect, rt.object());
    glm::vec2 ownLocal(rt.object().localScale);
    glm::vec2 anchorPoint = parent.rect.min + rt.anchor * parent.rect.size;
    glm::vec2 point = anchorPoint + rt.anchoredPosition() * parent.scale;
    // The parent's size already carries the parents' scale: only the own scale is added.
    glm::vec2 size = rt.size * (parent.scale * ownLocal) + rt.stretch * parent.rect.size * ownLocal;
    return UiRect{point - rt.pivot * size, size};
}

LayoutFrame FrameOf(const SceneObject* object) {
    // Outside any canvas, lay out in the portrait reference so numbers stay sensible.
    if (!object) return {UiRect{glm::vec2(0.0f), glm::vec2(1080.0f, 1920.0f)}};
    // Canvas units are the canvas's own: its scale does not reach its children.
    if (auto* canvas = object->GetComponent<Canvas>())
        return {UiRect{glm::vec2(0.0f), canvas->Size()}};
    LayoutFrame parent = FrameOf(object->parent());
    glm::vec2 scale = parent.scale * glm::vec2(object->localScale);
    if (auto* rt = object->GetComponent<RectTransform>()) return {Place(*rt, parent), scale};
    return {parent.rect, scale};
}

}  // namespace

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(object().localPosition);
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    object().localPosition.x = position.x;
    object().localPosition.y = position.y;
}

UiRect RectTransform::CanvasRect() const {
    if (auto* canvas = object().GetComponent<Canvas>())
        return UiRect{glm::vec2(0.0f), canvas->Size()};
    return Place(*this, FrameOf(object().parent()));
}

glm::vec2 RectTransform::CanvasScale() const {
    if (object().GetComponent<Canvas>()) return glm::vec2(1.0f);
    return FrameOf(object().parent()).scale * glm::vec2(object().localScale);
}

}  // namespace platform
