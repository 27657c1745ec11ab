// Prints the bits of float functions over many inputs, one "function input output" line
// each (hex), for one build to be compared with another (scripts/drivers/math-probe.sh):
// the C library's own ("libm"; its double functions too) and the game's
// (platform/core/FloatMath.h, "game").
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/FloatMath.h"

namespace {

uint32_t Bits(float x) {
    uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

/// The same inputs on every build: a fixed integer generator.
struct Inputs {
    uint64_t state = 0x9e3779b97f4a7c15u;
    uint32_t Next() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<uint32_t>(state >> 32);
    }
    float In(float low, float high) { return low + (high - low) * (Next() >> 8) * 0x1p-24f; }
    /// A quarter each: [-1, 1], [-10, 10], [-1000, 1000], any finite float of moderate size.
    float Any() {
        switch (Next() & 3) {
            case 0:
                return In(-1.0f, 1.0f);
            case 1:
                return In(-10.0f, 10.0f);
            case 2:
                return In(-1000.0f, 1000.0f);
            default: {
                const uint32_t exponent = 127 - 24 + Next() % 56;  // 2^-24 .. 2^31
                const uint32_t bits = (Next() & 0x807fffffu) | (exponent << 23);
                float x;
                std::memcpy(&x, &bits, sizeof x);
                return x;
            }
        }
    }
};

void Line(const char* name, float a, float b, float out) {
    std::printf("%s %08x %08x %08x\n", name, Bits(a), Bits(b), Bits(out));
}

/// A double function's line: its float input widened, and the result's 64 bits.
void Wide(const char* name, float a, double out) {
    uint64_t b;
    std::memcpy(&b, &out, sizeof b);
    std::printf("%s %08x %016llx\n", name, Bits(a), static_cast<unsigned long long>(b));
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 50000;
    namespace fm = platform::float_math;
    Inputs in;
    for (int i = 0; i < count; ++i) {
        const float x = in.Any();
        const float u = in.In(-1.0f, 1.0f);
        const float y = in.Any();
        const float base = in.In(0.0f, 10.0f);
        const float power = in.In(-8.0f, 8.0f);
        float s = 0.0f, c = 0.0f;
        Line("libm.sinf", x, 0, std::sin(x));
        Line("libm.cosf", x, 0, std::cos(x));
        Line("libm.tanf", x, 0, std::tan(x));
        Line("libm.atanf", x, 0, std::atan(x));
        Line("libm.atan2f", y, x, std::atan2(y, x));
        Line("libm.asinf", u, 0, std::asin(u));
        Line("libm.acosf", u, 0, std::acos(u));
        Line("libm.expf", power, 0, std::exp(power));
        Line("libm.logf", base, 0, std::log(base));
        Line("libm.powf", base, power, std::pow(base, power));
        Line("libm.sqrtf", base, 0, std::sqrt(base));
        Line("libm.fmodf", x, base, std::fmod(x, base));
        // The double functions, which the game's float math does not cover.
        Wide("libm.sin", x, std::sin(static_cast<double>(x)));
        Wide("libm.cos", x, std::cos(static_cast<double>(x)));
        Wide("libm.atan2", x, std::atan2(static_cast<double>(y), static_cast<double>(x)));
        Wide("libm.exp", power, std::exp(static_cast<double>(power)));
        Wide("libm.pow", base, std::pow(static_cast<double>(base), static_cast<double>(power)));
        fm::SinCos(x, s, c);
        Line("game.sin", x, 0, fm::Sin(x));
        Line("game.cos", x, 0, fm::Cos(x));
        Line("game.sincos", x, s, c);
        Line("game.tan", x, 0, fm::Tan(x));
        Line("game.atan", x, 0, fm::Atan(x));
        Line("game.atan2", y, x, fm::Atan2(y, x));
        Line("game.asin", u, 0, fm::Asin(u));
        Line("game.acos", u, 0, fm::Acos(u));
    }
    return 0;
}
