// SPDX-License-Identifier: MIT

#pragma once

// The extended format is computed either by the x87 unit or, where that is missing or
// TRIANGLE_FORCE_MPFR asks for it, through GNU MPFR (TRIANGLE_EXTENDED_MPFR). The number type and
// the arithmetic over it live in a namespace named after the path, so that one program can link
// both builds of the arithmetic side by side, as the differential test does.
#if TRIANGLE_EXTENDED_MPFR
#define TRIANGLE_EXTENDED_PATH mpfr
#else
#define TRIANGLE_EXTENDED_PATH x87
#endif
