// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace forms {

// A rectangle of pixels; Right and Bottom lie just outside it.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    bool operator==(const TRect&) const = default;
};

// Pixels a canvas draws into: rows of 32-bit words 0xFFRRGGBB.
class TPixelSurface {
public:
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual uint32_t* Scanline(int32_t Y) = 0;
    // Called once after each figure with the area it touched, so that a window can show it at once.
    virtual void Changed(const TRect& Area) = 0;

protected:
    ~TPixelSurface() = default;
};

} // namespace forms
