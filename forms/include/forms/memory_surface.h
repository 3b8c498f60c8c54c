// SPDX-License-Identifier: MIT

#pragma once

#include "bitmap.h"
#include "canvas.h"
#include "drawing_surface.h"

namespace forms {

// A window stand-in held in memory: a bitmap with a canvas on it, which a repaint clears to the
// background. Tests, fuzzing and benchmarks draw on it.
class TMemorySurface final : public TDrawingSurface {
public:
    TMemorySurface(int32_t Width, int32_t Height, TColor Background);

    TCanvas& Canvas() override { return SurfaceCanvas; }
    void Repaint() override;

    const TBitmap& Bitmap() const { return Pixels; }
    int RepaintCount() const { return Repaints; }

private:
    TColor Background;
    TBitmap Pixels;
    TCanvas SurfaceCanvas;
    int Repaints = 0;
};

} // namespace forms
