// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

class QWidget;

namespace forms {

// Puts rows of pixels straight on a window of the X server, beside the toolkit: nothing of them
// goes into the toolkit's copy of the window, so whatever the toolkit shows there later replaces
// them. Only on a visual that holds 32-bit words 0xFFRRGGBB as they are, which true colour
// screens of 24 and 32 bits do.
class TX11Rows {
public:
    // Whether rows can go to Window: it has its X window, on a visual that fits.
    bool Fit(const QWidget& Window);
    // Has the server itself erase each window that fits, from now on, to Background (0xFFRRGGBB)
    // wherever it shows part of it anew, mapped, uncovered or grown: at once, before the toolkit's
    // repaint of that part arrives, and whether or not the program is answering.
    void EraseWith(uint32_t Background);
    // Count pixels from Y's row at X of the window last fitted; sent at the next Flush.
    void Put(int32_t X, int32_t Y, const uint32_t* Pixels, int32_t Count);
    void Flush();

private:
    bool Examine();
    void SetBackground();

    xcb_connection_t* Connection = nullptr;
    xcb_window_t Target = XCB_WINDOW_NONE;
    // The server frees it with the connection.
    xcb_gcontext_t Context = 0;
    uint8_t Depth = 0;
    bool Fits = false;
    std::optional<uint32_t> Background;
};

} // namespace forms
