// SPDX-License-Identifier: MIT

#pragma once

#include "forms/bitmap.h"
#include "forms/canvas.h"
#include "forms/colors.h"

#include <cstdint>
#include <string>

namespace e2e {

// What the client area should show: its background and the figures of the press cycle, drawn
// with our canvas, whose pixels the window's canvas must match exactly.
class TPicture {
public:
    TPicture(int32_t Width, int32_t Height, forms::TColor Background);
    // The canvas draws on this picture's own pixels.
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // The black dot each press draws at its point.
    TPicture& Dot(forms::TPoint At);
    TPicture& Line(forms::TColor Color, forms::TPoint From, forms::TPoint To);
    // What a whole cycle's first three presses draw, in their order, for the foot F of C on AB.
    TPicture& Triangle(forms::TPoint A, forms::TPoint B, forms::TPoint C, forms::TPoint F);
    // The area back to the background, as a repaint there leaves it.
    TPicture& Erase(const forms::TRect& Area);

    const forms::TBitmap& Bitmap() const { return Pixels; }

private:
    forms::TColor Background;
    forms::TBitmap Pixels;
    forms::TCanvas Canvas{Pixels};
};

// Where Actual differs from Expected, leaving out the pixels inside Ignored: empty if nowhere,
// else how many pixels differ and the first of them.
std::string Difference(const forms::TBitmap& Actual, const forms::TBitmap& Expected,
                       const forms::TRect& Ignored = {});

// Where Actual does not resemble Expected, for figures drawn in pixels smaller than the screen's,
// whose colours the screen blends with the background: empty if it does. Expected is drawn at the
// screen's scale on Background. Each of its figure pixels must have a pixel of its colour's kind
// (dark, green or red above the other channels) close by in Actual, and each pixel of Actual off
// the background must lie close to a figure pixel of Expected.
std::string RoughDifference(const forms::TBitmap& Actual, const forms::TBitmap& Expected,
                            forms::TColor Background);

// The pixels of Actual that are not of Colour: empty if none, else how many and the first.
std::string NotOfColour(const forms::TBitmap& Actual, forms::TColor Colour);

} // namespace e2e
