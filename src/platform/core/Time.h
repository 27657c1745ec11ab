#pragma once
#include <cstdint>

namespace platform {

/// Frame times add up in float steps, so a wait, a delay or a timed destroy that ends
/// within this many seconds of now counts as ended: 60 frames of 1/60 s make a whole
/// second, and 50 frames of 0.02 s do too.
inline constexpr double kTimeSlack = 1e-6;

/// The game clock. Game time advances by whole frames; physics runs on a fixed
/// step of `fixedDeltaTime` taken from an accumulator, so a frame may run zero,
/// one or several physics steps.
struct Time {
    static constexpr float kFixedStep = 0.02f;

    double time = 0.0;       ///< seconds of game time at the current frame
    float deltaTime = 0.0f;  ///< length of the current frame
    float fixedDeltaTime = kFixedStep;
    double fixedTime = 0.0;  ///< game time of the physics steps run so far
    int64_t frameCount = 0;  ///< frames completed
    int64_t fixedStepCount = 0;
    double accumulator = 0.0;  ///< game time not yet covered by physics steps
};

}  // namespace platform
