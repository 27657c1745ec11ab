#pragma once
#include <array>

namespace platform {
class SettingsStore;
}  // namespace platform

namespace game {

/// How strongly a drag shoots, in five steps the player picks in the settings
/// (kept under "DragSensitivity", 0 to 4; absent or out of range: the middle).
/// A higher step shoots farther for the same drag, so a small hand or a small
/// screen reaches the far platforms with a short pull. The shot, its preview
/// and the bot's aim all go through the same factor.
class DragSensitivity {
public:
    static constexpr int kSteps = 5;
    static constexpr int kDefaultStep = 2;
    /// The factor on the drag of each step, from gentle to quick.
    static constexpr std::array<float, kSteps> kFactors{0.6f, 0.8f, 1.0f, 1.25f, 1.5f};

    /// The stored step, kept in range.
    static int Step(const platform::SettingsStore& store);
    /// The factor of the stored step.
    static float Factor(const platform::SettingsStore& store);
};

}  // namespace game
