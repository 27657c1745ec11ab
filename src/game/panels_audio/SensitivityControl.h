#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class Text;
}  // namespace platform

namespace game {

/// The drag sensitivity switch in the settings: each press steps to the next of
/// DragSensitivity's five steps (after the quickest, the gentlest again), keeps
/// it under "DragSensitivity" and shows the step, 1 to 5, in its label. The
/// button calls OnSensitivityClick.
class SensitivityControl : public platform::Component {
public:
    SKYPUTT_COMPONENT(SensitivityControl)

    /// Authored: the label that shows the step.
    platform::Ref<platform::Text> stepText;

    /// Shows the stored step.
    void Start() override;
    /// The sensitivity button: the next step.
    void OnSensitivityClick();

    static void Describe(platform::TypeBuilder<SensitivityControl>& t);

private:
    void Show();
};

}  // namespace game
