#pragma once
#include <string>

namespace platform {

/// The standard easing curves, plus shake and punch, which swing about the
/// start and come back to it.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Shake,
    Punch,
};

/// The eased progress at t in [0, 1].
float Evaluate(Ease ease, float t);
/// Parses a name such as "OutElastic"; false when unknown.
bool ParseEase(const std::string& name, Ease& out);

}  // namespace platform
