// SPDX-License-Identifier: MIT

#include "forms/bitmap.h"

#include <algorithm>
#include <cstddef>

namespace forms {

namespace {
size_t Index(int32_t X, int32_t Y, int32_t Width) {
    return static_cast<size_t>(Y) * static_cast<size_t>(Width) + static_cast<size_t>(X);
}
} // namespace

TBitmap::TBitmap(int32_t Width, int32_t Height, TColor Background)
    : BitmapWidth(Width), BitmapHeight(Height), Pixels(Index(0, Height, Width)) {
    Fill(Background);
}

uint32_t* TBitmap::Scanline(int32_t Y) {
    return &Pixels[Index(0, Y, BitmapWidth)];
}

TColor TBitmap::Pixel(int32_t X, int32_t Y) const {
    return Pixels[Index(X, Y, BitmapWidth)] & 0x00FFFFFFu;
}

void TBitmap::Fill(TColor Color) {
    std::fill(Pixels.begin(), Pixels.end(), 0xFF000000u | Color);
}

} // namespace forms
