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

} // namespace construction
