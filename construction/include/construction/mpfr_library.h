// SPDX-License-Identifier: MIT

#pragma once

// GNU MPFR's header, on GMP or on mini-gmp (MPFR_USE_MINI_GMP, which the build that makes MPFR on
// it defines).
// With <cstdint> before it, mpfr.h declares its functions of intmax_t and uintmax_t too.
#include <cstdint>
#if MPFR_USE_MINI_GMP
// mini-gmp has no random state, which mpfr.h names in the prototypes of its random functions.
typedef long int gmp_randstate_t[1];
#endif
#include <mpfr.h>
