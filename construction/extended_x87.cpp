// SPDX-License-Identifier: MIT

#include "extended.h"
#include "math_error.h"

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64,
              "the x87 path needs long double to be the 80-bit extended format");

namespace construction {
inline namespace x87 {
namespace detail {

// The flags gathered since the last reading, reported as the first error among them. In
// ComputeBaseLine and ComputeAltitudeFoot a division by zero or an overflow leaves an infinity, and
// an invalid operation after it can only come from that infinity (x / 0, then FISTP of the
// quotient); an invalid operation first leaves a NaN, which raises nothing but invalid again; and
// no reading gathers both a division by zero and an overflow. So either of those came first.
void Raise(uint16_t Status) {
    if (Status & formats::X87DivisionByZero)
        throw EMathError(DivisionByZeroText);
    if (Status & formats::X87Overflow)
        throw EMathError(OverflowText);
    throw EMathError(InvalidOperationText);
}

} // namespace detail
} // namespace x87
} // namespace construction
