// SPDX-License-Identifier: MIT

#pragma once

#include "forms/colors.h"
#include "forms/pixel_surface.h"
#include "x_connection.h"

namespace e2e {

// Another program's window put over part of the screen, above every other window, for as long as
// this object lives: the window manager neither moves nor frames it.
class TCover {
public:
    // Over Area, in root-window coordinates, filled with Colour; on screen once this returns.
    TCover(const TXConnection& AConnection, const forms::TRect& Area, forms::TColor Colour);
    ~TCover();
    TCover(const TCover&) = delete;
    TCover& operator=(const TCover&) = delete;

private:
    const TXConnection& Connection;
    Window Cover = None;
};

} // namespace e2e
