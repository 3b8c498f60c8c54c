// SPDX-License-Identifier: MIT

#pragma once

#include "forms/drawing_surface.h"
#include "forms/events.h"

#include <cstdint>

namespace construction {

// The window's creation: the cycle starts waiting for A.
void FormCreate(forms::TObject* Sender);

// One press at (X, Y) in client-area pixels, drawn on Form: A, B, C, then a clearing press.
// Sender, Button and Shift make no difference.
void FormMouseDown(forms::TDrawingSurface& Form, forms::TObject* Sender, forms::TMouseButton Button,
                   forms::TShiftState Shift, int32_t X, int32_t Y);

} // namespace construction
