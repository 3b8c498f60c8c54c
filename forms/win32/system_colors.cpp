// SPDX-License-Identifier: MIT

#include "system_colors.h"

namespace forms {

COLORREF SystemColor(TColor Color) {
    switch (Color) {
    case clBtnFace:
        return GetSysColor(COLOR_BTNFACE);
    case clWindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    default:
        return RGB(Color >> 16 & 0xFF, Color >> 8 & 0xFF, Color & 0xFF);
    }
}

uint32_t PixelOf(COLORREF Color) {
    return 0xFF000000u | uint32_t{GetRValue(Color)} << 16 | uint32_t{GetGValue(Color)} << 8 |
           GetBValue(Color);
}

} // namespace forms
