// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <span>

// The program's icon as forms::TDesktopIdentity's Icon has it, made where the icon is
// (packaging/).
extern const std::span<const uint32_t> ProgramIcon;
