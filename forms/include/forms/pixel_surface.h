// SPDX-License-Identifier: MIT

#pragma once

#include "colors.h"

#include <cstdint>

namespace forms {

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

// A rectangle of pixels; Right and Bottom lie just outside it.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const TRect&) const = default;
};

// Pixels a canvas draws into: rows of 32-bit words, each an opaque colour as PixelOf makes it.
class TPixelSurface {
public:
    // Colour (0x00RRGGBB) as this surface's word: 0xFFRRGGBB, unless the surface keeps the byte
    // order of whatever shows its pixels.
    virtual uint32_t PixelOf(TColor Color) const { return 0xFF000000u | (Color & 0x00FFFFFFu); }
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual uint32_t* Scanline(int32_t Y) = 0;
    // Called once after each figure with the area it touched, so that a window can show it at once.
    virtual void Changed(const TRect& Area) = 0;
    // Called once after each figure that covers pixels by the rules, wherever they lie, with what
    // it was asked to draw, so that a window can also tell of it in words.
    virtual void DrewLine(TPoint, TPoint) {}
    virtual void DrewEllipse(const TRect&) {}

protected:
    ~TPixelSurface() = default;
};

} // namespace forms
