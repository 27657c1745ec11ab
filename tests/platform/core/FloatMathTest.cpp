#include "platform/core/FloatMath.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <math.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace float_math_test {
namespace {

namespace fm = platform::float_math;

uint32_t Bits(float x) {
    uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

float FromBits(uint32_t b) {
    float x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

/// How many floats lie between `got` and the exact value (given in double).
double UlpsOff(float got, double exact) {
    const float near = std::abs(static_cast<float>(exact));
    const double ulp = std::nextafter(near, std::numeric_limits<float>::infinity()) - near;
    return std::abs(static_cast<double>(got) - exact) / ulp;
}

struct Function {
    const char* name;
    float (*game)(float);
    double (*exact)(double);
    float low, high;  // the inputs swept
};

double ExactSin(double x) {
    return std::sin(x);
}
double ExactCos(double x) {
    return std::cos(x);
}
double ExactTan(double x) {
    return std::tan(x);
}
double ExactAtan(double x) {
    return std::atan(x);
}
double ExactAsin(double x) {
    return std::asin(x);
}
double ExactAcos(double x) {
    return std::acos(x);
}

TEST(FloatMath, EveryFunctionIsWithinOneUlpOfTheExactValue) {
    const Function functions[] = {
        {"sin", fm::Sin, ExactSin, -20.0f, 20.0f},
        {"cos", fm::Cos, ExactCos, -20.0f, 20.0f},
        {"tan", fm::Tan, ExactTan, -1.5f, 1.5f},
        {"atan", fm::Atan, ExactAtan, -50.0f, 50.0f},
        {"asin", fm::Asin, ExactAsin, -1.0f, 1.0f},
        {"acos", fm::Acos, ExactAcos, -1.0f, 1.0f},
        // The reduction's three ways: moderate, and past 2^28 pi/2 where every float is whole.
        {"sin far", fm::Sin, ExactSin, 1.0e6f, 1.0e9f},
        {"cos far", fm::Cos, ExactCos, -1.0e9f, -1.0e6f},
    };
    constexpr int kSteps = 20000;
    for (const Function& f : functions) {
        double worst = 0.0;
        float worstAt = 0.0f;
        for (int i = 0; i <= kSteps; ++i) {
            const float x = f.low + (f.high - f.low) * static_cast<float>(i) / kSteps;
            const double off = UlpsOff(f.game(x), f.exact(x));
            if (off > worst) {
                worst = off;
                worstAt = x;
            }
        }
        EXPECT_LE(worst, 1.0) << f.name << " at " << worstAt;
    }
}

TEST(FloatMath, HugeArgumentsReduceExactly) {
    // Every float from 2^28 pi/2 up is a whole number; x mod pi/2 needs 2/pi's digits.
    const float inputs[] = {5.0e8f,  1.0e10f, 123456789012.0f,
                            1.0e20f, 3.0e38f, std::numeric_limits<float>::max()};
    for (float x : inputs) {
        for (float signed_x : {x, -x}) {
            EXPECT_LE(UlpsOff(fm::Sin(signed_x), std::sin(static_cast<double>(signed_x))), 1.0)
                << signed_x;
            EXPECT_LE(UlpsOff(fm::Cos(signed_x), std::cos(static_cast<double>(signed_x))), 1.0)
                << signed_x;
        }
    }
}

TEST(FloatMath, EdgesKeepTheirSignsAndNotANumber) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float (*f)(float) : {fm::Sin, fm::Cos, fm::Tan}) {
        EXPECT_TRUE(std::isnan(f(inf)));
        EXPECT_TRUE(std::isnan(f(-inf)));
        EXPECT_TRUE(std::isnan(f(nan)));
    }
    for (float (*f)(float) : {fm::Sin, fm::Tan, fm::Atan, fm::Asin}) {
        EXPECT_EQ(Bits(f(-0.0f)), Bits(-0.0f));
        EXPECT_EQ(Bits(f(0.0f)), Bits(0.0f));
    }
    EXPECT_TRUE(std::isnan(fm::Asin(1.5f)));
    EXPECT_TRUE(std::isnan(fm::Acos(-1.5f)));
    EXPECT_EQ(fm::Acos(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(fm::Atan(inf), 1.5707964f);
    struct Quadrant {
        float y, x, expected;
    };
    const Quadrant quadrants[] = {
        {1, 1, 0.78539819f}, {1, -1, 2.3561945f},      {-1, -1, -2.3561945f}, {-1, 1, -0.78539819f},
        {0, -1, 3.1415927f}, {-0.0f, -1, -3.1415927f}, {1, 0, 1.5707964f},    {-1, 0, -1.5707964f}};
    for (const Quadrant& q : quadrants)
        EXPECT_FLOAT_EQ(fm::Atan2(q.y, q.x), q.expected) << q.y << ", " << q.x;
}

TEST(FloatMath, SinCosIsExactlySinAndCos) {
    // A compiler may join sinf and cosf of one angle into sincosf: the results must not change.
    for (int i = -3000; i <= 3000; ++i) {
        const float x = static_cast<float>(i) * 0.0137f;
        float s = 0.0f, c = 0.0f;
        fm::SinCos(x, s, c);
        ASSERT_EQ(Bits(s), Bits(fm::Sin(x))) << x;
        ASSERT_EQ(Bits(c), Bits(fm::Cos(x))) << x;
    }
}

TEST(FloatMath, TheProgramsLibraryNamesAreTheGamesOwn) {
    // What glm's and Bullet's calls reach: the dynamic linker's first definition of each
    // name (where Debian's shared Bullet binds), and a call through the name.
    struct Name {
        const char* name;
        void* ours;
    };
    const Name names[] = {{"sinf", reinterpret_cast<void*>(&::sinf)},
                          {"cosf", reinterpret_cast<void*>(&::cosf)},
                          {"sincosf", reinterpret_cast<void*>(&::sincosf)},
                          {"tanf", reinterpret_cast<void*>(&::tanf)},
                          {"atanf", reinterpret_cast<void*>(&::atanf)},
                          {"atan2f", reinterpret_cast<void*>(&::atan2f)},
                          {"asinf", reinterpret_cast<void*>(&::asinf)},
                          {"acosf", reinterpret_cast<void*>(&::acosf)}};
    for (const Name& n : names) EXPECT_EQ(dlsym(RTLD_DEFAULT, n.name), n.ours) << n.name;
    // An input where the system library and the game's differ in the last bit.
    volatile float x = FromBits(0x42b08950u);
    EXPECT_EQ(Bits(::sinf(x)), Bits(fm::Sin(x)));
    EXPECT_EQ(Bits(std::sin(static_cast<float>(x))), Bits(fm::Sin(x)));
}

}  // namespace
}  // namespace float_math_test
