// SPDX-License-Identifier: MIT

#pragma once

#include "pixel_surface.h"

#include <cstdint>

namespace forms {

// A label of a form, as its description places it. A press inside a visible label is the label's
// and reaches none of the form's handlers.
class TLabel {
public:
    TLabel(const TRect& ABounds, bool AVisible) : Bounds(ABounds), Visible(AVisible) {}
    // Whether a press on the client area's pixel (X, Y) belongs to this label.
    bool Takes(int32_t X, int32_t Y) const {
        return Visible && X >= Bounds.Left && X < Bounds.Right && Y >= Bounds.Top &&
               Y < Bounds.Bottom;
    }

private:
    TRect Bounds;
    bool Visible;
};

} // namespace forms
