#include "platform/core/Random.h"

namespace platform {

float Random::FromStep(float min, float max, uint32_t step) {
    if (step >= kSteps) return max;  // exact, whatever the rounding of the sum
    float t = static_cast<float>(step) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

float Random::Range(float min, float max) {
    // Both ends are reachable exactly.
    std::uniform_int_distribution<uint32_t> pick(0, kSteps);
    return FromStep(min, max, pick(_engine));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> pick(min, max - 1);
    return pick(_engine);
}

}  // namespace platform
