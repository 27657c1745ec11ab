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

    /// Uniform integer in [0, bound) from `engine`'s 64-bit draws (bound > 0), mapped
    /// here rather than by a standard distribution, whose mapping is each library's
    /// own: the same seed draws the same numbers natively and in the browser.
    static uint64_t Below(std::mt19937_64& engine, uint64_t bound);
    /// Uniform double in [0, 1) from one of `engine`'s draws, the same on every library.
    static double Share(std::mt19937_64& engine);

private:
    std::mt19937_64 _engine;
};

}  // namespace platform
