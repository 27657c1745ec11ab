#pragma once

namespace platform {

/// How far the screen's edges are covered (a notch, rounded corners, the home
/// bar), in the input screen's pixels: what lies inside is the safe area.
struct ScreenInsets {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
};

}  // namespace platform
