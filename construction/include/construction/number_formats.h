// SPDX-License-Identifier: MIT

#pragma once

// The facts of the number formats the arithmetic computes in, for the arithmetic and its tests.
#include <cstddef>
#include <cstdint>

namespace construction::formats {

// A binary format in MPFR's terms, where a significand lies in [1/2, 1): its significand bits, the
// exponent of its least subnormal's leading bit and the exponent no finite value reaches.
struct TBinaryFormat {
    int32_t Precision;
    int32_t MinExponent;
    int32_t MaxExponent;
};

// The extended format: 64 bits, every finite value below 2^16384, the least subnormal 2^-16445.
inline constexpr TBinaryFormat Extended{64, -16444, 16384};
// binary64, the format of stored values: 53 bits, below 2^1024, down to 2^-1074.
inline constexpr TBinaryFormat Binary64{53, -1073, 1024};

// The x87 control word: bits 0 to 5 mask the exceptions (a masked one only raises its flag), bits
// 8 and 9 hold the precision, bits 10 and 11 the rounding (0: to nearest, ties to even); bit 6 is
// reserved and set.
inline constexpr uint16_t X87ExceptionMasks = 0x003F;
inline constexpr uint16_t X87PrecisionField = 0x0300;
inline constexpr uint16_t X87Precision53 = 0x0200;
inline constexpr uint16_t X87Precision64 = 0x0300;
inline constexpr uint16_t X87ReservedControl = 0x0040;

// The arithmetic's control word: 64-bit significand, round to nearest, every exception masked.
inline constexpr uint16_t X87ArithmeticControl =
    X87Precision64 | X87ReservedControl | X87ExceptionMasks;

// The x87 status word's flags of the exceptions the arithmetic stops at.
inline constexpr uint16_t X87InvalidOperation = 0x0001;
inline constexpr uint16_t X87DivisionByZero = 0x0004;
inline constexpr uint16_t X87Overflow = 0x0008;
// Its condition codes C0 to C3, which comparisons and many other instructions rewrite.
inline constexpr uint16_t X87ConditionCodes = 0x4700;

// FNSTENV's image of the x87 environment in 32-bit protected mode: the control, status and tag
// words at bytes 0, 4 and 8.
inline constexpr size_t X87EnvironmentSize = 28;

} // namespace construction::formats
