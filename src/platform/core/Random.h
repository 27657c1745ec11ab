#pragma once
#include <cstdint>
#include <random>

namespace platform {

/// The game's seedable random source.
class Random {
public:
    explicit Random(uint64_t seed = 1) : _engine(seed) {}
    void Seed(uint64_t seed) { _engine.seed(seed); }

    /// Uniform float in [min, max]; both ends can come up.
    float Range(float min, float max);
    /// Uniform integer in [min, max); the upper end is excluded. Returns min when max <= min.
    int Range(int min, int max);
    /// Uniform float in [0, 1], both ends possible.
    float Value() { return Range(0.0f, 1.0f); }

    /// Floats are drawn as one of kSteps + 1 evenly spaced steps from min to max.
    static constexpr uint32_t kSteps = 1u << 24;
    static float FromStep(float min, float max, uint32_t step);

private:
    std::mt19937_64 _engine;
};

}  // namespace platform
