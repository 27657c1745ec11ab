#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
}

namespace game {

/// Shows a padlock over a shop button for as long as the button cannot be
/// pressed, so a locked skin reads as locked at a glance; and a tick while it is
/// the chosen one (the ball or stick in use), which its tint alone would say only
/// to a player who tells the colours apart.
class LockMark : public platform::Component {
public:
    SKYPUTT_COMPONENT(LockMark)

    /// Authored: the button watched.
    platform::Ref<platform::Button> button;
    /// Authored: the padlock shown while the button is not interactable.
    platform::Ref<platform::SceneObject> mark;
    /// Authored, may be left out: the tick shown while the button is the chosen one.
    platform::Ref<platform::SceneObject> chosenMark;

    /// Follows the button's state.
    void LateUpdate() override;

    /// The scene fields of the component.
    static void Describe(platform::TypeBuilder<LockMark>& t);
};

}  // namespace game
