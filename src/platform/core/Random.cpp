#include "platform/core/Random.h"

namespace platform {

float Random::FromStep(float min, float max, uint32_t step) {
    if (step >= kSteps) return max;  // exact, whatever the rounding of the sum
    float t = static_cast<float>(step) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

uint64_t Random::Below(std::mt19937_64& engine, uint64_t bound) {
    // Draws at or above the last whole multiple of `bound` are drawn again, so
    // every remainder is as likely as any other.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return draw % bound;
}

double Random::Share(std::mt19937_64& engine) {
    return static_cast<double>(engine() >> 11) * 0x1p-53;  // 53 bits: every value exact
}

float Random::Range(float min, float max) {
    // Both ends are reachable exactly.
    return FromStep(min, max, static_cast<uint32_t>(Below(_engine, uint64_t{kSteps} + 1)));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(_engine, span)));
}

}  // namespace platform
