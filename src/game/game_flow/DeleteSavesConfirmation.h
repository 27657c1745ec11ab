#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

/// Puts the start screen's "delete saves" behind a question: the button opens
/// a dialog whose yes calls GameController.DeleteSaves and whose no closes it.
class DeleteSavesConfirmation : public platform::Component {
public:
    SKYPUTT_COMPONENT(DeleteSavesConfirmation)

    /// The dialog with the yes and no buttons; hidden in the scene.
    platform::Ref<platform::SceneObject> dialog;

    /// Shows the question.
    void Ask() { dialog->SetActive(true); }
    /// Hides it again, nothing deleted.
    void Cancel() { dialog->SetActive(false); }

    static void Describe(platform::TypeBuilder<DeleteSavesConfirmation>& t);
};

}  // namespace game
