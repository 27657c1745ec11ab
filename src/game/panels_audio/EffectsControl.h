#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class SettingsStore;
}  // namespace platform

namespace game {

/// The sound effects switch beside the music switch: turns the mixer's
/// "EffectsVolume" (the effects group: shots, landings, the win and the fall,
/// purchases) to 0 dB or to its -80 dB floor, shows its off marker while it is
/// off, and keeps the choice under "Effects" (1 on, 0 off; a player who never
/// pressed it has it on). The effects button calls OnEffectsClick.
class EffectsControl : public platform::Component {
public:
    SKYPUTT_COMPONENT(EffectsControl)

    static constexpr float kOnDecibels = 0.0f;
    static constexpr float kOffDecibels = -80.0f;

    /// Authored: shown while the effects are off (the crossed-out label).
    platform::Ref<platform::SceneObject> effectsDisable;

    /// Whether the effects sound: anything but a stored 0 is on.
    static bool IsOn(const platform::SettingsStore& store);

    /// Applies the stored choice.
    void Start() override;
    /// The effects button: off when on, on otherwise.
    void OnEffectsClick();

    static void Describe(platform::TypeBuilder<EffectsControl>& t);

private:
    void Apply();
};

}  // namespace game
