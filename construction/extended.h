// SPDX-License-Identifier: MIT

#pragma once

// Every formula runs in the 80-bit extended format: a 64-bit significand and a 15-bit exponent.
// On the x87 unit (extended_x87.h) each operation is one instruction, driven by inline assembly
// so that the compiler can neither fold an operation at build time nor move one across a reading
// of the exception flags. Elsewhere GNU MPFR emulates the format and the unit's own partial
// tangent and arctangent (extended_mpfr.cpp).
#include "construction/extended_path.h"
#include "construction/number_formats.h"

#include <cstdint>

#if TRIANGLE_EXTENDED_MPFR
#include "construction/mpfr_library.h"

#include <cfenv>
#endif

namespace construction {
inline namespace TRIANGLE_EXTENDED_PATH {

// An extended real. Each operation rounds its result to 64 significand bits, to nearest with ties
// to even. An invalid operation, a division by zero or an overflow raises EMathError, at once
// through MPFR and at the next ToDouble or Round on the x87 unit, naming the first of them: a
// value comes out only when no operation before it has failed. Use it only inside a
// TFloatEnvironment.
class TExtended {
public:
    explicit TExtended(int32_t Value);
    explicit TExtended(double Value);

    // 90 of these make the quarter turn.
    static TExtended Degree();

    friend TExtended operator+(const TExtended& A, const TExtended& B);
    friend TExtended operator-(const TExtended& A, const TExtended& B);
    friend TExtended operator*(const TExtended& A, const TExtended& B);
    friend TExtended operator/(const TExtended& A, const TExtended& B);

    // The processor's partial arctangent of this over 1: strictly between -pi/2 and pi/2.
    TExtended ArcTan() const;
    // The processor's partial tangent, for |this| < 2^63.
    TExtended Tan() const;

    // Rounded to binary64.
    double ToDouble() const;
    // Rounded to a 64-bit integer, to nearest with ties to even.
    int64_t Round() const;

#if TRIANGLE_EXTENDED_MPFR
    TExtended(const TExtended& Other);
    TExtended& operator=(const TExtended&) = delete;
    ~TExtended();

private:
    TExtended(); // NaN, until an operation sets it
    mpfr_t Value;
#else
private:
    explicit TExtended(long double AValue) : Value(AValue) {}
    long double Value;
#endif
};

// The arithmetic's floating-point environment, for as long as it lives: 64-bit significand,
// rounding to nearest, the extended exponent range, exception flags clear and reported by flag
// rather than by trap. On leaving, error or not, the caller's environment is back exactly as it
// was.
class TFloatEnvironment {
public:
    TFloatEnvironment();
    ~TFloatEnvironment();
    TFloatEnvironment(const TFloatEnvironment&) = delete;
    TFloatEnvironment& operator=(const TFloatEnvironment&) = delete;

private:
#if TRIANGLE_EXTENDED_MPFR
    mpfr_exp_t SavedMinExponent;
    mpfr_exp_t SavedMaxExponent;
    mpfr_flags_t SavedFlags;
    std::fenv_t SavedHardware; // MPFR's conversion to binary64 can leave spurious flags there
#else
    unsigned char Saved[formats::X87EnvironmentSize]; // the caller's x87 environment
#endif
};

} // namespace TRIANGLE_EXTENDED_PATH
} // namespace construction

#if !TRIANGLE_EXTENDED_MPFR
#include "extended_x87.h"
#endif
