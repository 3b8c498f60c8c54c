// SPDX-License-Identifier: MIT

#include "forms/memory_surface.h"

namespace forms {

TMemorySurface::TMemorySurface(int32_t Width, int32_t Height, TColor ABackground)
    : Background(ABackground), Pixels(Width, Height, ABackground), SurfaceCanvas(Pixels) {}

void TMemorySurface::Repaint() {
    Pixels.Fill(Background);
    ++Repaints;
}

} // namespace forms
