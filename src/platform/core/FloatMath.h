#pragma once

namespace platform {

/// The float functions the simulation calls (itself, through glm's rotations and
/// inside Bullet), computed by this one implementation on every build. The
/// system libraries' versions differ in the last bit for some inputs (Debian's
/// glibc and the browser build's libc disagree on about one sinf in a hundred), and
/// one bit is enough for a replay to land on another ring. Only IEEE arithmetic
/// (add, multiply, divide, square root, in float and double) is used, which every
/// build rounds alike; the program also defines the C library's names of these
/// functions (LibmNames.cpp), so glm's and Bullet's calls reach them too.
///
/// The kernels and the reduction for moderate arguments follow FreeBSD's msun
/// (as musl carries it):
///   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
///   Developed at SunPro, a Sun Microsystems, Inc. business.
///   Permission to use, copy, modify, and distribute this software is freely
///   granted, provided that this notice is preserved.
namespace float_math {

float Sin(float x);
float Cos(float x);
/// Exactly Sin(x) and Cos(x): a compiler may join the two calls into one, and
/// the results must not depend on whether it did.
void SinCos(float x, float& sin, float& cos);
float Tan(float x);
float Atan(float x);
float Atan2(float y, float x);
float Asin(float x);
float Acos(float x);

}  // namespace float_math

}  // namespace platform
