/*
 * Keeps the mixer volume, the stored sound setting and the music-off marker in step. Start applies
 * the stored choice and a press flips it; both end in Apply, which changes all three together.
 */
#include "game/panels_audio/MusicControl.h"

#include "game/common/SettingsKeys.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"
#include "platform/store/SettingsStore.h"

namespace game {

void MusicControl::Describe(platform::TypeBuilder<MusicControl>& t) {
    t.Field("musicDisable", &MusicControl::musicDisable)
        .Operation("OnMusicClick", &MusicControl::OnMusicClick);
}

int MusicControl::enabled() const {
    return store().GetInt(keys::kSound);
}

void MusicControl::SetEnabled(int value) {
    // Not saved at once: the store persists it on its own schedule.
    store().SetInt(keys::kSound, value);
}

void MusicControl::Start() {
    // Asked before the default is written, because that write creates the key.
    const bool firstLaunch = !store().HasKey(keys::kSound);
    log().Info(firstLaunch ? "True" : "False");
    if (firstLaunch) SetEnabled(1);
    switch (enabled()) {
        case 0:
            SwitchOff();
            break;
        case 1:
            SwitchOn();
            break;
        default:
            break;  // an unknown value: the next press sets it right
    }
}

void MusicControl::OnMusicClick() {
    // Anything but 1 switches the music on, so a stored 7, which Start leaves alone, becomes 1 at
    // the first press.
    if (enabled() == 1)
        SwitchOff();
    else
        SwitchOn();
}

void MusicControl::SwitchOn() {
    Apply(kOnDecibels, 1, false);
}

void MusicControl::SwitchOff() {
    Apply(kOffDecibels, 0, true);
}

void MusicControl::Apply(float decibels, int stored, bool markerShown) {
    audio().mixer().SetFloat("Volume", decibels);
    SetEnabled(stored);
    musicDisable->SetActive(markerShown);
}

}  // namespace game
