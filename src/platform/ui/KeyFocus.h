#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {

class Button;
class Canvas;

/// The keyboard's and the pads' way through the buttons of its canvas: arrows or
/// a d-pad move a focus to the nearest button shown in that direction, Enter or
/// A presses it, Esc or B presses the topmost button marked `back`. The first
/// key press only shows the focus; a touch or a click hides it again. A press is
/// a tap on the engine's input at a spot where the button is on top, so it
/// clicks as a finger would and a recording of the game hears it alike. While a
/// shot is lined up by keys the arrows aim instead, and the focus stays hidden.
class KeyFocus : public Component {
public:
    SKYPUTT_COMPONENT(KeyFocus)

    void OnEnable() override;
    /// Takes this frame's key presses.
    void Update() override;

    /// The focused button while the focus shows, else null.
    Button* focused() const;

    /// The buttons keys can reach now: clickable, focusable and on top somewhere.
    std::vector<Button*> Reachable() const;
    /// Of `centres`, the one nearest `from` in `direction` (a unit vector), weighing
    /// a step aside twice a step ahead; -1 when none lies ahead.
    static int Nearest(const std::vector<glm::vec2>& centres, glm::vec2 from, glm::vec2 direction);
    /// A canvas point where a tap reaches `button` (its centre when nothing covers
    /// it there), or nothing when it is hidden or covered whole.
    std::optional<glm::vec2> TapPoint(Button& button) const;

    static void Describe(TypeBuilder<KeyFocus>& t);

private:
    Canvas* canvas() const;
    void NoticeTouches();
    void TakeFocusKeys();
    void PressBack();
    /// Focus on the reachable button nearest `near`, or none.
    void FocusNearest(glm::vec2 near);
    void Step(glm::vec2 direction);
    void Tap(glm::vec2 canvasPoint);

    Ref<Button> _focused;
    bool _shown = false;
    int _seenDowns = 0;  // the input's downs when last looked at
    int _ownDowns = 0;   // taps of ours not taken yet
};

}  // namespace platform
