// SPDX-License-Identifier: MIT

#include "program_icon.h"

// A page shows its favicon, or none: the program hands over no pictures.
extern const std::span<const uint32_t> ProgramIcon{};
