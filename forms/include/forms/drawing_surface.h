// SPDX-License-Identifier: MIT

#pragma once

#include "canvas.h"

namespace forms {

// What drawing code needs of a window: its canvas, and a repaint that erases everything drawn
// so far and returns once the window shows its own background again.
class TDrawingSurface {
public:
    virtual TCanvas& Canvas() = 0;
    virtual void Repaint() = 0;

protected:
    ~TDrawingSurface() = default;
};

} // namespace forms
