#include "platform/ui/KeyFocus.h"

#include <algorithm>
#include <limits>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

using A = GameAction;

/// Where on a button a tap is tried: the centre first, then a grid inside it.
constexpr float kSpots[] = {0.5f, 0.15f, 0.85f, 0.32f, 0.68f};

}  // namespace

void KeyFocus::Describe(TypeBuilder<KeyFocus>& /*t*/) {}

void KeyFocus::OnEnable() {
    _seenDowns = input().downsTaken();
    _ownDowns = 0;
}

Canvas* KeyFocus::canvas() const {
    return object().GetComponent<Canvas>();
}

Button* KeyFocus::focused() const {
    return _shown ? _focused.get() : nullptr;
}

void KeyFocus::Update() {
    NoticeTouches();
    Controls& controls = input().controls();
    if (controls.Pressed(A::Back)) PressBack();
    if (controls.aiming()) {
        _shown = false;  // the arrows aim now
        return;
    }
    TakeFocusKeys();
}

void KeyFocus::NoticeTouches() {
    const int downs = input().downsTaken();
    const int fresh = downs - _seenDowns;
    const int ours = std::min(fresh, _ownDowns);
    _ownDowns -= ours;
    _seenDowns = downs;
    // A finger or a mouse is back: the focus gives way to it.
    if (fresh > ours) _shown = false;
}

void KeyFocus::TakeFocusKeys() {
    const Controls& controls = input().controls();
    const bool up = controls.Pressed(A::FocusUp), down = controls.Pressed(A::FocusDown);
    const bool left = controls.Pressed(A::FocusLeft), right = controls.Pressed(A::FocusRight);
    const bool press = controls.Pressed(A::Press);
    Button* current = _focused.get();
    // A panel opened or closed under the focus: it moves to what is there now.
    if (_shown && (!current || !TapPoint(*current))) {
        auto* rect = current ? current->object().GetComponent<RectTransform>() : nullptr;
        FocusNearest(rect ? rect->CanvasRect().center() : canvas()->Size() * 0.5f);
        current = _focused.get();
    }
    if (!(up || down || left || right || press)) return;
    if (!_shown || !current) {
        // The first key only shows where the focus is.
        _shown = true;
        if (!current || !TapPoint(*current)) FocusNearest(canvas()->Size() * 0.5f);
        return;
    }
    if (press) {
        if (auto spot = TapPoint(*current)) Tap(*spot);
        return;
    }
    Step(glm::vec2(right ? 1.0f : left ? -1.0f : 0.0f, up ? 1.0f : down ? -1.0f : 0.0f));
}

void KeyFocus::Step(glm::vec2 direction) {
    if (direction.x != 0.0f && direction.y != 0.0f) direction.y = 0.0f;  // one way at a time
    Button* current = _focused.get();
    std::vector<Button*> buttons = Reachable();
    buttons.erase(std::remove(buttons.begin(), buttons.end(), current), buttons.end());
    std::vector<glm::vec2> centres;
    for (Button* button : buttons)
        centres.push_back(button->object().GetComponent<RectTransform>()->CanvasRect().center());
    const glm::vec2 from = current->object().GetComponent<RectTransform>()->CanvasRect().center();
    int next = Nearest(centres, from, direction);
    if (next >= 0) _focused = buttons[static_cast<size_t>(next)];
}

int KeyFocus::Nearest(const std::vector<glm::vec2>& centres, glm::vec2 from, glm::vec2 direction) {
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < centres.size(); ++i) {
        glm::vec2 offset = centres[i] - from;
        float ahead = glm::dot(offset, direction);
        if (ahead < 1.0f) continue;  // beside or behind
        float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
        float score = ahead + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void KeyFocus::FocusNearest(glm::vec2 near) {
    _focused = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Button* button : Reachable()) {
        glm::vec2 centre = button->object().GetComponent<RectTransform>()->CanvasRect().center();
        float distance = glm::length(centre - near);
        if (distance < best) {
            best = distance;
            _focused = button;
        }
    }
}

void KeyFocus::PressBack() {
    std::vector<Button*> buttons;
    object().GetComponentsInChildren(buttons);
    // The topmost one shown closes the topmost thing open.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (!(*it)->back || !(*it)->Clickable()) continue;
        if (auto spot = TapPoint(**it)) {
            Tap(*spot);
            return;
        }
    }
}

std::vector<Button*> KeyFocus::Reachable() const {
    std::vector<Button*> buttons, reachable;
    object().GetComponentsInChildren(buttons);
    for (Button* button : buttons)
        if (button->focusable && button->Clickable() && TapPoint(*button))
            reachable.push_back(button);
    return reachable;
}

std::optional<glm::vec2> KeyFocus::TapPoint(Button& button) const {
    Canvas* on = canvas();
    auto* rect = button.object().GetComponent<RectTransform>();
    if (!on || !rect || !button.Clickable()) return std::nullopt;
    const UiRect area = rect->CanvasRect();
    if (area.size.x <= 0.0f || area.size.y <= 0.0f) return std::nullopt;
    for (float y : kSpots) {
        for (float x : kSpots) {
            glm::vec2 spot = area.min + area.size * glm::vec2(x, y);
            if (on->HitTest(spot) == &button) return spot;
        }
    }
    return std::nullopt;
}

void KeyFocus::Tap(glm::vec2 canvasPoint) {
    Canvas* on = canvas();
    // A finger already down would take the tap's up as its own and let go.
    if (!on || input().pointerHeld()) return;
    const glm::vec2 at = on->CanvasToScreen(canvasPoint);
    input().Push({PointerEvent::Type::Down, at});
    input().Push({PointerEvent::Type::Up, at});
    ++_ownDowns;
}

}  // namespace platform
