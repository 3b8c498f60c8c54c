// SPDX-License-Identifier: MIT

#include "construction/math_error.h"
#include "extended.h"

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64,
              "the x87 path needs long double to be the 80-bit extended format");

namespace construction {
inline namespace x87 {
namespace detail {

void Raise(uint16_t Status) {
    throw EMathError(ErrorText({.InvalidOperation = (Status & formats::X87InvalidOperation) != 0,
                                .DivisionByZero = (Status & formats::X87DivisionByZero) != 0,
                                .Overflow = (Status & formats::X87Overflow) != 0}));
}

} // namespace detail
} // namespace x87
} // namespace construction
