#include "platform/core/FloatMath.h"

#include <cstdint>

namespace platform::float_math {

namespace {

uint32_t Bits(float x) {
    return __builtin_bit_cast(uint32_t, x);  // the browser's library has no std::bit_cast yet
}

float FromBits(uint32_t bits) {
    return __builtin_bit_cast(float, bits);
}

float Abs(float x) {
    return FromBits(Bits(x) & 0x7fffffffu);
}

// Small multiples of pi/2, rounded to double.
constexpr double kPio2x1 = 1.57079632679489655800e+00;
constexpr double kPio2x2 = 3.14159265358979311600e+00;
constexpr double kPio2x3 = 4.71238898038468967400e+00;
constexpr double kPio2x4 = 6.28318530717958623200e+00;

/// sin(x) for |x| <= pi/4, x in double: |sin(x)/x - s(x)| < 2^-37.5.
float SinKernel(double x) {
    constexpr double S1 = -0x15555554cbac77.0p-55;
    constexpr double S2 = 0x111110896efbb2.0p-59;
    constexpr double S3 = -0x1a00f9e2cae774.0p-65;
    constexpr double S4 = 0x16cd878c3b46a7.0p-71;
    const double z = x * x;
    const double w = z * z;
    const double r = S3 + z * S4;
    const double s = z * x;
    return static_cast<float>((x + s * (S1 + z * S2)) + s * w * r);
}

/// cos(x) for |x| <= pi/4: |cos(x) - c(x)| < 2^-34.1.
float CosKernel(double x) {
    constexpr double C0 = -0x1ffffffd0c5e81.0p-54;
    constexpr double C1 = 0x155553e1053a42.0p-57;
    constexpr double C2 = -0x16c087e80f1e27.0p-62;
    constexpr double C3 = 0x199342e0ee5069.0p-68;
    const double z = x * x;
    const double w = z * z;
    const double r = C2 + z * C3;
    return static_cast<float>(((1.0 + z * C0) + w * C1) + (w * z) * r);
}

/// tan(x) for |x| <= pi/4, or -1/tan(x) when `odd`: |tan(x)/x - t(x)| < 2^-25.5.
float TanKernel(double x, bool odd) {
    constexpr double T[] = {0x15554d3418c99f.0p-54, 0x1112fd38999f72.0p-55, 0x1b54c91d865afe.0p-57,
                            0x191df3908c33ce.0p-58, 0x185dadfcecf44e.0p-61, 0x1362b9bf971bcd.0p-59};
    const double z = x * x;
    double r = T[4] + z * T[5];
    const double t = T[2] + z * T[3];
    const double w = z * z;
    const double s = z * x;
    const double u = T[0] + z * T[1];
    r = (x + s * u) + (s * w) * (t + w * r);
    return static_cast<float>(odd ? -1.0 / r : r);
}

// The binary digits of 2/pi after the point, 24 to an entry: enough for the
// largest float's reduction.
constexpr uint32_t kTwoOverPi[] = {0xA2F983, 0x6E4E44, 0x1529FC, 0x2757D1, 0xF534DD, 0xC0DB62,
                                   0x95993C, 0x439041, 0xFE5163, 0xABDEBB, 0xC561B7, 0x246E3A};

/// Digit `i` of 2/pi after the point, from 1.
uint64_t TwoOverPiDigit(int i) {
    const int word = (i - 1) / 24;
    const int bit = 23 - (i - 1) % 24;
    return (kTwoOverPi[word] >> bit) & 1u;
}

/// The reduction of a huge finite |x| (2^28 pi/2 and above, where every float is a
/// whole number): x = m 2^e, so x 2/pi modulo 4 needs only the digits of 2/pi from
/// e - 1 on, 96 of them for the quadrant and 94 bits of the remainder.
int ReduceHuge(float x, double& y) {
    __extension__ typedef unsigned __int128 Wide;
    const uint32_t bits = Bits(x);
    const uint64_t m = (bits & 0x7fffffu) | 0x800000u;
    const int e = static_cast<int>((bits >> 23) & 0xff) - 150;
    Wide digits = 0;
    for (int k = 0; k < 96; ++k) digits = (digits << 1) | TwoOverPiDigit(e - 1 + k);
    const Wide product = digits * m;  // x 2/pi modulo 4, with 94 bits after the point
    const Wide one = Wide{1} << 94;
    int n = static_cast<int>((product >> 94) & 3u);
    Wide fraction = product & (one - 1);
    bool below = false;
    if (fraction >= one / 2) {  // the nearer quadrant is the next one
        ++n;
        fraction = one - fraction;
        below = true;
    }
    constexpr double kPio2 = 1.57079632679489661923;
    const double magnitude = static_cast<double>(static_cast<uint64_t>(fraction >> 30)) * 0x1p-64;
    y = (below ? -magnitude : magnitude) * kPio2;
    if (bits >> 31) {
        y = -y;
        n = -n;
    }
    return n;
}

/// x - n pi/2 in `y`, returning n, for finite |x| above 9 pi/4.
int ReduceQuadrants(float x, double& y) {
    constexpr double kToInt = 1.5 / 0x1p-52;
    constexpr double kPio4 = 0x1.921fb6p-1;
    constexpr double kInvPio2 = 6.36619772367581382433e-01;
    constexpr double kPio2Hi = 1.57079631090164184570e+00;  // the first 25 bits of pi/2
    constexpr double kPio2Lo = 1.58932547735281966916e-08;  // pi/2 - kPio2Hi
    if ((Bits(x) & 0x7fffffffu) >= 0x4dc90fdbu) return ReduceHuge(x, y);
    double fn = static_cast<double>(x) * kInvPio2 + kToInt - kToInt;  // rint without a call
    int n = static_cast<int>(fn);
    y = x - fn * kPio2Hi - fn * kPio2Lo;
    if (y < -kPio4) {
        --n;
        fn -= 1.0;
        y = x - fn * kPio2Hi - fn * kPio2Lo;
    } else if (y > kPio4) {
        ++n;
        fn += 1.0;
        y = x - fn * kPio2Hi - fn * kPio2Lo;
    }
    return n;
}

/// asin's and acos's rational approximation.
float AsinRatio(float z) {
    constexpr float pS0 = 1.6666586697e-01f;
    constexpr float pS1 = -4.2743422091e-02f;
    constexpr float pS2 = -8.6563630030e-03f;
    constexpr float qS1 = -7.0662963390e-01f;
    const float p = z * (pS0 + z * (pS1 + z * pS2));
    const float q = 1.0f + z * qS1;
    return p / q;
}

float SquareRoot(float x) {
    return __builtin_sqrtf(x);  // IEEE's own operation, rounded alike everywhere
}

}  // namespace

float Sin(float x) {
    uint32_t ix = Bits(x);
    const bool negative = ix >> 31;
    ix &= 0x7fffffffu;
    if (ix <= 0x3f490fdau) {             // |x| <= pi/4
        if (ix < 0x39800000u) return x;  // |x| < 2^-12
        return SinKernel(x);
    }
    if (ix <= 0x407b53d1u) {    // |x| <= 5 pi/4
        if (ix <= 0x4016cbe3u)  // |x| <= 3 pi/4
            return negative ? -CosKernel(x + kPio2x1) : CosKernel(x - kPio2x1);
        return SinKernel(negative ? -(x + kPio2x2) : -(x - kPio2x2));
    }
    if (ix <= 0x40e231d5u) {    // |x| <= 9 pi/4
        if (ix <= 0x40afeddfu)  // |x| <= 7 pi/4
            return negative ? CosKernel(x + kPio2x3) : -CosKernel(x - kPio2x3);
        return SinKernel(negative ? x + kPio2x4 : x - kPio2x4);
    }
    if (ix >= 0x7f800000u) return x - x;  // infinite or not a number
    double y = 0.0;
    switch (ReduceQuadrants(x, y) & 3) {
        case 0:
            return SinKernel(y);
        case 1:
            return CosKernel(y);
        case 2:
            return SinKernel(-y);
        default:
            return -CosKernel(y);
    }
}

float Cos(float x) {
    uint32_t ix = Bits(x);
    const bool negative = ix >> 31;
    ix &= 0x7fffffffu;
    if (ix <= 0x3f490fdau) {                // |x| <= pi/4
        if (ix < 0x39800000u) return 1.0f;  // |x| < 2^-12
        return CosKernel(x);
    }
    if (ix <= 0x407b53d1u) {   // |x| <= 5 pi/4
        if (ix > 0x4016cbe3u)  // |x| > 3 pi/4
            return -CosKernel(negative ? x + kPio2x2 : x - kPio2x2);
        return negative ? SinKernel(x + kPio2x1) : SinKernel(kPio2x1 - x);
    }
    if (ix <= 0x40e231d5u) {   // |x| <= 9 pi/4
        if (ix > 0x40afeddfu)  // |x| > 7 pi/4
            return CosKernel(negative ? x + kPio2x4 : x - kPio2x4);
        return negative ? SinKernel(-x - kPio2x3) : SinKernel(x - kPio2x3);
    }
    if (ix >= 0x7f800000u) return x - x;
    double y = 0.0;
    switch (ReduceQuadrants(x, y) & 3) {
        case 0:
            return CosKernel(y);
        case 1:
            return SinKernel(-y);
        case 2:
            return -CosKernel(y);
        default:
            return SinKernel(y);
    }
}

void SinCos(float x, float& sin, float& cos) {
    sin = Sin(x);
    cos = Cos(x);
}

float Tan(float x) {
    uint32_t ix = Bits(x);
    const bool negative = ix >> 31;
    ix &= 0x7fffffffu;
    if (ix <= 0x3f490fdau) {             // |x| <= pi/4
        if (ix < 0x39800000u) return x;  // |x| < 2^-12
        return TanKernel(x, false);
    }
    if (ix <= 0x407b53d1u) {    // |x| <= 5 pi/4
        if (ix <= 0x4016cbe3u)  // |x| <= 3 pi/4
            return TanKernel(negative ? x + kPio2x1 : x - kPio2x1, true);
        return TanKernel(negative ? x + kPio2x2 : x - kPio2x2, false);
    }
    if (ix <= 0x40e231d5u) {    // |x| <= 9 pi/4
        if (ix <= 0x40afeddfu)  // |x| <= 7 pi/4
            return TanKernel(negative ? x + kPio2x3 : x - kPio2x3, true);
        return TanKernel(negative ? x + kPio2x4 : x - kPio2x4, false);
    }
    if (ix >= 0x7f800000u) return x - x;
    double y = 0.0;
    const int n = ReduceQuadrants(x, y);
    return TanKernel(y, (n & 1) != 0);
}

float Atan(float x) {
    constexpr float kAtanHi[] = {4.6364760399e-01f, 7.8539812565e-01f, 9.8279368877e-01f,
                                 1.5707962513e+00f};
    constexpr float kAtanLo[] = {5.0121582440e-09f, 3.7748947079e-08f, 3.4473217170e-08f,
                                 7.5497894159e-08f};
    constexpr float aT[] = {3.3333328366e-01f, -1.9999158382e-01f, 1.4253635705e-01f,
                            -1.0648017377e-01f, 6.1687607318e-02f};
    uint32_t ix = Bits(x);
    const bool negative = ix >> 31;
    ix &= 0x7fffffffu;
    if (ix >= 0x4c800000u) {             // |x| >= 2^26
        if (ix > 0x7f800000u) return x;  // not a number
        const float z = kAtanHi[3] + 0x1p-120f;
        return negative ? -z : z;
    }
    int id = -1;
    if (ix < 0x3ee00000u) {              // |x| < 0.4375
        if (ix < 0x39800000u) return x;  // |x| < 2^-12
    } else {
        x = Abs(x);
        if (ix < 0x3f980000u) {      // |x| < 1.1875
            if (ix < 0x3f300000u) {  // 7/16 <= |x| < 11/16
                id = 0;
                x = (2.0f * x - 1.0f) / (2.0f + x);
            } else {  // 11/16 <= |x| < 19/16
                id = 1;
                x = (x - 1.0f) / (x + 1.0f);
            }
        } else if (ix < 0x401c0000u) {  // |x| < 2.4375
            id = 2;
            x = (x - 1.5f) / (1.0f + 1.5f * x);
        } else {  // 2.4375 <= |x| < 2^26
            id = 3;
            x = -1.0f / x;
        }
    }
    float z = x * x;
    const float w = z * z;
    const float s1 = z * (aT[0] + w * (aT[2] + w * aT[4]));
    const float s2 = w * (aT[1] + w * aT[3]);
    if (id < 0) return x - x * (s1 + s2);
    z = kAtanHi[id] - ((x * (s1 + s2) - kAtanLo[id]) - x);
    return negative ? -z : z;
}

float Atan2(float y, float x) {
    constexpr float kPi = 3.1415927410e+00f;
    constexpr float kPiLo = -8.7422776573e-08f;
    uint32_t ix = Bits(x);
    uint32_t iy = Bits(y);
    if ((ix & 0x7fffffffu) > 0x7f800000u || (iy & 0x7fffffffu) > 0x7f800000u) return x + y;
    if (ix == 0x3f800000u) return Atan(y);                     // x = 1
    const uint32_t m = ((iy >> 31) & 1u) | ((ix >> 30) & 2u);  // 2 sign(x) + sign(y)
    ix &= 0x7fffffffu;
    iy &= 0x7fffffffu;
    if (iy == 0) {
        switch (m) {
            case 0:
            case 1:
                return y;  // atan(+-0, +anything) = +-0
            case 2:
                return kPi;
            default:
                return -kPi;
        }
    }
    if (ix == 0) return (m & 1u) ? -kPi / 2 : kPi / 2;
    if (ix == 0x7f800000u) {
        if (iy == 0x7f800000u) {
            switch (m) {
                case 0:
                    return kPi / 4;
                case 1:
                    return -kPi / 4;
                case 2:
                    return 3 * kPi / 4;
                default:
                    return -3 * kPi / 4;
            }
        }
        switch (m) {
            case 0:
                return 0.0f;
            case 1:
                return -0.0f;
            case 2:
                return kPi;
            default:
                return -kPi;
        }
    }
    if (ix + (26u << 23) < iy || iy == 0x7f800000u) return (m & 1u) ? -kPi / 2 : kPi / 2;
    float z = 0.0f;
    if (!((m & 2u) && iy + (26u << 23) < ix)) z = Atan(Abs(y / x));  // else |y/x| < 2^-26, x < 0
    switch (m) {
        case 0:
            return z;
        case 1:
            return -z;
        case 2:
            return kPi - (z - kPiLo);
        default:
            return (z - kPiLo) - kPi;
    }
}

float Asin(float x) {
    constexpr double kPio2 = 1.570796326794896558e+00;
    const uint32_t hx = Bits(x);
    const uint32_t ix = hx & 0x7fffffffu;
    if (ix >= 0x3f800000u) {  // |x| >= 1
        if (ix == 0x3f800000u) return static_cast<float>(x * kPio2 + 0x1p-120f);
        return (x - x) / (x - x);  // not a number
    }
    if (ix < 0x3f000000u) {  // |x| < 0.5
        if (ix < 0x39800000u && ix >= 0x00800000u) return x;
        return x + x * AsinRatio(x * x);
    }
    const float z = (1 - Abs(x)) * 0.5f;
    const double s = __builtin_sqrt(static_cast<double>(z));
    const auto result = static_cast<float>(kPio2 - 2 * (s + s * AsinRatio(z)));
    return (hx >> 31) ? -result : result;
}

float Acos(float x) {
    constexpr float kPio2Hi = 1.5707962513e+00f;
    constexpr float kPio2Lo = 7.5497894159e-08f;
    const uint32_t hx = Bits(x);
    const uint32_t ix = hx & 0x7fffffffu;
    if (ix >= 0x3f800000u) {  // |x| >= 1
        if (ix == 0x3f800000u) return (hx >> 31) ? 2 * kPio2Hi + 0x1p-120f : 0.0f;
        return (x - x) / (x - x);
    }
    if (ix < 0x3f000000u) {  // |x| < 0.5
        if (ix <= 0x32800000u) return kPio2Hi + 0x1p-120f;
        return kPio2Hi - (x - (kPio2Lo - x * AsinRatio(x * x)));
    }
    if (hx >> 31) {  // x < -0.5
        const float z = (1 + x) * 0.5f;
        const float s = SquareRoot(z);
        const float w = AsinRatio(z) * s - kPio2Lo;
        return 2 * (kPio2Hi - (s + w));
    }
    const float z = (1 - x) * 0.5f;  // x > 0.5
    const float s = SquareRoot(z);
    const float df = FromBits(Bits(s) & 0xfffff000u);
    const float c = (z - df * df) / (s + df);
    const float w = AsinRatio(z) * s + c;
    return 2 * (df + w);
}

}  // namespace platform::float_math
