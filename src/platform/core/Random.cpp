#include "platform/core/Random.h"

namespace platform {

float Random::Range(float min, float max) {
    // 2^24 + 1 equally spaced values, so both ends are reachable exactly.
    constexpr uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<uint32_t> pick(0, kSteps);
    float t = static_cast<float>(pick(_engine)) / static_cast<float>(kSteps);
    if (t >= 1.0f) return max;
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> pick(min, max - 1);
    return pick(_engine);
}

}  // namespace platform
