#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class SettingsStore;
}  // namespace platform

namespace game {

/// The vibration switch beside the music switch: keeps the choice under
/// "Vibration" (1 on, 0 off; a player who never pressed it has it on) and shows
/// its off marker while it is off. The vibration button calls OnVibrationClick.
class VibrationControl : public platform::Component {
public:
    SKYPUTT_COMPONENT(VibrationControl)

    /// Authored: shown while vibration is off (the crossed-out buzz).
    platform::Ref<platform::SceneObject> vibrationDisable;

    /// Whether the game buzzes: anything but a stored 0 is on.
    static bool IsOn(const platform::SettingsStore& store);

    /// Shows the stored choice.
    void Start() override;
    /// The vibration button: off when on, on otherwise.
    void OnVibrationClick();

    static void Describe(platform::TypeBuilder<VibrationControl>& t);

private:
    void Show();
};

}  // namespace game
