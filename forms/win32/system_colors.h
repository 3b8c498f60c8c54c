// SPDX-License-Identifier: MIT

#pragma once

#include "forms/colors.h"

#include <windows.h>

namespace forms {

// The system's colour for ours; a system colour is the desktop's current one.
COLORREF SystemColor(TColor Color);

// A colour as the canvas writes it into a pixel, 0xFFRRGGBB.
uint32_t PixelOf(COLORREF Color);

} // namespace forms
