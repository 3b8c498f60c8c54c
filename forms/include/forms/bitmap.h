// SPDX-License-Identifier: MIT

#pragma once

#include "colors.h"
#include "pixel_surface.h"

#include <cstdint>
#include <vector>

namespace forms {

// A pixel surface held in memory.
class TBitmap final : public TPixelSurface {
public:
    TBitmap(int32_t Width, int32_t Height, TColor Background);

    int32_t Width() const override { return BitmapWidth; }
    int32_t Height() const override { return BitmapHeight; }
    uint32_t* Scanline(int32_t Y) override;
    void Changed(const TRect&) override {}

    TColor Pixel(int32_t X, int32_t Y) const;
    void Fill(TColor Color);

private:
    int32_t BitmapWidth;
    int32_t BitmapHeight;
    // Words as the inherited PixelOf makes them, since this class does not override it: clRed,
    // 0x00FF0000, is held as 0xFFFF0000, so a word differs from its TColor in the top byte.
    std::vector<uint32_t> Pixels;
};

} // namespace forms
