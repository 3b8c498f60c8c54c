// SPDX-License-Identifier: MIT

#pragma once

#include "colors.h"
#include "pixel_surface.h"

#include <cstdint>

namespace forms {

struct TPen {
    TColor Color = clBlack; // solid, one pixel wide
};

struct TBrush {
    TColor Color = clBlack; // solid fill
};

// Draws figures straight into a pixel surface, clipped to it, in plain RGB colours.
//
// Pixel rules, exact and the same on every surface:
// - LineTo from P0 to P1 draws n = max(|dx|, |dy|) pixels and leaves P1 itself undrawn. Pixel i
//   (0 <= i < n) steps i along the longer axis and floor(i * d / n + 1/2) along the shorter,
//   where d is the shorter axis' signed difference.
// - Ellipse(X1, Y1, X2, Y2) covers the pixels of columns X1 .. X2 - 1 and rows Y1 .. Y2 - 1 whose
//   centres lie inside or on the ellipse inscribed in that box; the right column and the bottom
//   row are outside. Covered pixels next (left, right, above or below) to an uncovered one are the
//   pen's outline, the rest the brush's fill. A box with no width or height draws nothing.
class TCanvas {
public:
    explicit TCanvas(TPixelSurface& ASurface) : Surface(ASurface) {}

    TPen Pen;
    TBrush Brush;

    void MoveTo(int32_t X, int32_t Y) { PenPos = {X, Y}; }
    void LineTo(int32_t X, int32_t Y);
    void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    TPoint GetPenPos() const { return PenPos; }

private:
    TPixelSurface& Surface;
    TPoint PenPos;
};

} // namespace forms
