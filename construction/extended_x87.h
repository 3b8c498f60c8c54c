// SPDX-License-Identifier: MIT

#pragma once

// The x87 path's operations, inline: each is one instruction or two, and a call per operation,
// with its operands passed through memory, cost more than the instruction itself; so does reading
// the status word after each, which only ToDouble and Round do. Only the error is raised out of
// line (extended_x87.cpp). Included by extended.h.
#include "construction/number_formats.h"

#include <cstdint>

namespace construction {
inline namespace x87 {

namespace detail {

// The flags that stop a computation; denormal, underflow and inexact pass.
inline constexpr uint16_t StoppingFlags =
    formats::X87InvalidOperation | formats::X87DivisionByZero | formats::X87Overflow;

// The flags are read only where a value leaves the unit, so that one reading may find the errors
// of several operations; Raise reports them by ErrorText (math_error.h).
[[noreturn]] void Raise(uint16_t Status);

inline void Check(uint16_t Status) {
    if (Status & StoppingFlags) [[unlikely]]
        Raise(Status);
}

} // namespace detail

inline TExtended::TExtended(int32_t Integer) {
    asm volatile("fildl %1" : "=t"(Value) : "m"(Integer));
}

inline TExtended::TExtended(double Real) {
    asm volatile("fldl %1" : "=t"(Value) : "m"(Real));
}

inline TExtended TExtended::Degree() {
    // pi/180 rounded to the nearest extended value.
    return TExtended(0x8.efa351294e9c8aep-9L);
}

// Each binary operation leaves A - B, A * B ... in st(0), with B in st(1).
#define TRIANGLE_X87_BINARY(Instruction)                                                           \
    long double Result;                                                                            \
    asm volatile(Instruction " %%st(1), %%st" : "=t"(Result) : "0"(A.Value), "u"(B.Value));        \
    return TExtended(Result)

inline TExtended operator+(const TExtended& A, const TExtended& B) {
    TRIANGLE_X87_BINARY("fadd");
}
inline TExtended operator-(const TExtended& A, const TExtended& B) {
    TRIANGLE_X87_BINARY("fsub");
}
inline TExtended operator*(const TExtended& A, const TExtended& B) {
    TRIANGLE_X87_BINARY("fmul");
}
inline TExtended operator/(const TExtended& A, const TExtended& B) {
    TRIANGLE_X87_BINARY("fdiv");
}

#undef TRIANGLE_X87_BINARY

inline TExtended TExtended::ArcTan() const {
    long double Result;
    asm volatile("fld1\n\tfpatan" : "=t"(Result) : "0"(Value));
    return TExtended(Result);
}

inline TExtended TExtended::Tan() const {
    // FPTAN pushes 1.0 above the tangent; it is dropped.
    long double Result;
    asm volatile("fptan\n\tfstp %%st(0)" : "=t"(Result) : "0"(Value));
    return TExtended(Result);
}

// Each store takes the value out of st(0) into Result, then reads the flags that every operation
// since the last store raised.
#define TRIANGLE_X87_STORE(Instruction, Type)                                                      \
    Type Result;                                                                                   \
    uint16_t Status;                                                                               \
    asm volatile(Instruction " %0\n\tfnstsw %1" : "=m"(Result), "=a"(Status) : "t"(Value) : "st"); \
    detail::Check(Status);                                                                         \
    return Result

inline double TExtended::ToDouble() const {
    TRIANGLE_X87_STORE("fstpl", double);
}
inline int64_t TExtended::Round() const {
    TRIANGLE_X87_STORE("fistpll", int64_t);
}

#undef TRIANGLE_X87_STORE

// FNSTENV keeps the caller's whole environment and FLDENV brings it back, pending flags included;
// in between, FNCLEX leaves the arithmetic only its own flags to read.
inline TFloatEnvironment::TFloatEnvironment() {
    asm volatile("fnstenv %0\n\tfnclex\n\tfldcw %1"
                 : "=m"(Saved)
                 : "m"(formats::X87ArithmeticControl));
}

inline TFloatEnvironment::~TFloatEnvironment() {
    asm volatile("fldenv %0" : : "m"(Saved));
}

} // namespace x87
} // namespace construction
