#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
}

namespace game {

/// Shows a mark over a button for as long as the button cannot be pressed (a
/// padlock on a locked skin, "OWNED" on a bought stick's buy button), and a tick
/// while it is the chosen one (the ball or stick in use): its grey or its tint
/// alone would say so only to a player who tells the colours apart.
class LockMark : public platform::Component {
public:
    SKYPUTT_COMPONENT(LockMark)

    /// Authored: the button watched.
    platform::Ref<platform::Button> button;
    /// Authored: the padlock shown while the button is not interactable.
    platform::Ref<platform::SceneObject> mark;
    /// Authored, may be left out: shown only while the button can be pressed (the
    /// label that the mark takes the place of).
    platform::Ref<platform::SceneObject> openMark;
    /// Authored, may be left out: the tick shown while the button is the chosen one.
    platform::Ref<platform::SceneObject> chosenMark;

    /// Follows the button's state.
    void LateUpdate() override;

    /// The scene fields of the component.
    static void Describe(platform::TypeBuilder<LockMark>& t);
};

}  // namespace game
