#include "platform/ui/RectTransform.h"

#include "platform/scene/TypeInfo.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchor", &RectTransform::anchor)
        .Field("size", &RectTransform::size)
        .Field("pivot", &RectTransform::pivot);
}

namespace {

/// The rectangle an object lays its children out in, and the scale they inherit.
struct LayoutFrame {
    UiRect rect;
    glm::vec2 scale{1.0f};
};

UiRect Place(const RectTransform& rt, const LayoutFrame& parent) {
    glm::vec2 ownScale = parent.scale * glm::vec2(rt.object().localScale);
    glm::vec2 anchorPoint = parent.rect.min + rt.anchor * parent.rect.size;
    glm::vec2 point = anchorPoint + rt.anchoredPosition() * parent.scale;
    glm::vec2 size = rt.size * ownScale;
    return UiRect{point - rt.pivot * size, size};
}

LayoutFrame FrameOf(const SceneObject* object) {
    // Outside any canvas, lay out in the portrait reference so numbers stay sensible.
    if (!object) return {UiRect{glm::vec2(0.0f), glm::vec2(1080.0f, 1920.0f)}};
    // Canvas units are the canvas's own: its scale does not reach its children.
    if (auto* canvas = object->GetComponent<Canvas>())
        return {UiRect{glm::vec2(0.0f), canvas->referenceResolution}};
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
        return UiRect{glm::vec2(0.0f), canvas->referenceResolution};
    return Place(*this, FrameOf(object().parent()));
}

}  // namespace platform
