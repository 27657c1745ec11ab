#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
}

namespace game {

/// Shows a padlock over a shop button for as long as the button cannot be
/// pressed, so a locked skin reads as locked at a glance.
class LockMark : public platform::Component {
public:
    SKYPUTT_COMPONENT(LockMark)

    /// Authored: the button watched.
    platform::Ref<platform::Button> button;
    /// Authored: the padlock shown while the button is not interactable.
    platform::Ref<platform::SceneObject> mark;

    /// Follows the button's state.
    void LateUpdate() override;

    /// The scene fields of the component.
    static void Describe(platform::TypeBuilder<LockMark>& t);
};

}  // namespace game
