// The C library's names of the float functions the simulation calls, defined by
// the program itself so that every caller reaches platform::float_math: the game,
// glm's inline rotations and Bullet. In the browser build the linker takes these
// before the C library's own; natively, Debian's shared Bullet binds to the
// program's definitions before libm's, as the dynamic linker looks in the program
// first. (tests/platform/core/FloatMathTest.cpp checks that they are the ones called.)
#include <math.h>

#include "platform/core/FloatMath.h"

// glibc declares these noexcept in C++; the browser's C library does not.
#if defined(__GLIBC__)
#define SKYPUTT_LIBM_NOEXCEPT noexcept
#else
#define SKYPUTT_LIBM_NOEXCEPT
#endif

namespace fm = platform::float_math;

extern "C" {

float sinf(float x) SKYPUTT_LIBM_NOEXCEPT {
    return fm::Sin(x);
}
float cosf(float x) SKYPUTT_LIBM_NOEXCEPT {
    return fm::Cos(x);
}
void sincosf(float x, float* sin, float* cos) SKYPUTT_LIBM_NOEXCEPT {
    fm::SinCos(x, *sin, *cos);
}
float tanf(float x) SKYPUTT_LIBM_NOEXCEPT {
    return fm::Tan(x);
}
float atanf(float x) SKYPUTT_LIBM_NOEXCEPT {
    return fm::Atan(x);
}
float atan2f(float y, float x) SKYPUTT_LIBM_NOEXCEPT {
    return fm::Atan2(y, x);
}
float asinf(float x) SKYPUTT_LIBM_NOEXCEPT {
    return fm::Asin(x);
}
float acosf(float x) SKYPUTT_LIBM_NOEXCEPT {
    return fm::Acos(x);
}

}  // extern "C"
