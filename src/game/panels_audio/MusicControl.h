#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace game {

/// The music switch: turns the mixer's "Volume" (the music group) to 0 dB or
/// to its -80 dB floor, shows the music-off marker while it is off, and keeps
/// the choice under "Sound" (1 on, 0 off). The music button calls OnMusicClick.
class MusicControl : public platform::Component {
public:
    SKYPUTT_COMPONENT(MusicControl)

    static constexpr float kOnDecibels = 0.0f;
    static constexpr float kOffDecibels = -80.0f;

    /// Authored: shown while the music is off (the crossed-out note).
    platform::Ref<platform::SceneObject> musicDisable;

    /// A first launch stores "on"; then the stored choice is applied: 0 off,
    /// 1 on, any other value leaves the mixer as it is.
    void Start() override;
    /// The music button: off when "Sound" is 1, on otherwise.
    void OnMusicClick();
    void SwitchOn();
    void SwitchOff();

    static void Describe(platform::TypeBuilder<MusicControl>& t);

private:
    int enabled() const;
    void SetEnabled(int value);
    void Apply(float decibels, int stored, bool markerShown);
};

}  // namespace game
