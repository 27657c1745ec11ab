#pragma once

namespace platform {
class SettingsStore;
}  // namespace platform

namespace game {

/// Whether the player asked for calm motion ("ReduceMotion"): the title stands
/// still, the camera cuts instead of sweeping, texts and buttons neither pulse
/// nor shake. Only the look changes: every tween or wait that play, scoring or
/// the panels' timing hang on runs the same either way.
bool MotionReduced(const platform::SettingsStore& store);

}  // namespace game
