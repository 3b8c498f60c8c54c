// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

namespace construction {

// The one error the arithmetic raises; its text says which operation failed.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* DivisionByZeroText = "Floating point division by zero";
inline constexpr const char* InvalidOperationText = "Invalid floating point operation";
inline constexpr const char* OverflowText = "Floating point overflow";

// The flags of the exceptions that stop a computation, raised by one operation or gathered over a
// few.
struct TExceptionFlags {
    bool InvalidOperation;
    bool DivisionByZero;
    bool Overflow;
};

// The text of the error that the raised flags stop the computation with, that of the first among
// them; null when none is raised. In ComputeBaseLine and ComputeAltitudeFoot a division by zero or
// an overflow leaves an infinity, and an invalid operation after it can only come from that
// infinity (x / 0, then rounding the quotient to an integer); an invalid operation first leaves a
// NaN, which raises nothing but invalid again; and no one reading gathers both a division by zero
// and an overflow. So either of those came first.
constexpr const char* ErrorText(const TExceptionFlags& Raised) {
    if (Raised.DivisionByZero)
        return DivisionByZeroText;
    if (Raised.Overflow)
        return OverflowText;
    if (Raised.InvalidOperation)
        return InvalidOperationText;
    return nullptr;
}

} // namespace construction
