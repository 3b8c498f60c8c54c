// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace construction {

// The low 32 bits of a value, as a 32-bit signed integer: coordinate arithmetic wraps like the
// machine's, and never overflows.
constexpr int32_t LowWord(int64_t Value) {
    return static_cast<int32_t>(Value);
}

} // namespace construction
