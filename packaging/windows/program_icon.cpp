// SPDX-License-Identifier: MIT

#include "program_icon.h"

// Windows shows the icon of the executable's resources (triangle.rc), which the form library finds
// there itself.
extern const std::span<const uint32_t> ProgramIcon{};
