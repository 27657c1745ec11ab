#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // the usual 10% overshoot of back
constexpr float kBackInOut = kBack * 1.525f;

// Each family is written once as its "in" form; the out and in-out forms are
// derived from it so the three always agree.
float OutOf(float (*in)(float), float t) {
    return 1.0f - in(1.0f - t);
}
float InOutOf(float (*in)(float), float t) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float InExpo(float t) {
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}
float InCirc(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float InBack(float t) {
    return t * t * ((kBack + 1.0f) * t - kBack);
}

float InElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return -std::pow(2.0f, 10.0f * t - 10.0f) *
           std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Back overshoots harder in its in-out form, so it does not derive from InBack.
float InOutBack(float t) {
    if (t < 0.5f) {
        float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
    }
    float u = 2.0f * t - 2.0f;
    return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) * 0.5f;
}

// Three incommensurate frequencies whose weights sum to 1, fading out linearly:
// a jitter about the start that never leaves [-1, 1] and ends at rest.
float Shake(float t) {
    float swing = 0.5f * std::sin(2.0f * kPi * 7.0f * t) + 0.3f * std::sin(2.0f * kPi * 11.3f * t) +
                  0.2f * std::sin(2.0f * kPi * 17.9f * t);
    return swing * (1.0f - t);
}

// A spring hit: out toward the target at once, then a few swings about the start
// that die away. Scaled so the first peak reaches 1.
float Punch(float t) {
    constexpr float kFirstPeak = 0.88206f;  // max of sin(8πt)(1−t)², at t ≈ 0.059
    float fade = 1.0f - t;
    return std::sin(2.0f * kPi * 4.0f * t) * fade * fade / kFirstPeak;
}

struct Named {
    const char* name;
    Ease ease;
};

constexpr Named kNames[] = {
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
    {"Shake", Ease::Shake},
    {"Punch", Ease::Punch},
};

float EvaluateFamily(float (*in)(float), int form, float t) {
    switch (form) {
        case 0:
            return in(t);
        case 1:
            return OutOf(in, t);
        default:
            return InOutOf(in, t);
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The end points are exact for every curve, whatever the rounding inside.
    bool returns = ease == Ease::Shake || ease == Ease::Punch;
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return returns ? 0.0f : 1.0f;
    // The families run in enum order in, out, in-out, starting at InSine.
    static float (*const kIns[])(float) = {InSine, InQuad, InCubic, InQuart,   InQuint,
                                           InExpo, InCirc, InBack,  InElastic, InBounce};
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::Shake:
            return Shake(t);
        case Ease::Punch:
            return Punch(t);
        default:
            break;
    }
    int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    if (index < 0 || index >= static_cast<int>(std::size(kIns)) * 3) return t;
    return EvaluateFamily(kIns[index / 3], index % 3, t);
}

bool ParseEase(const std::string& name, Ease& out) {
    for (const Named& n : kNames) {
        if (name == n.name) {
            out = n.ease;
            return true;
        }
    }
    return false;
}

}  // namespace platform
