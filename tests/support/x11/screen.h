// SPDX-License-Identifier: MIT

#pragma once

#include "forms/bitmap.h"
#include "forms/pixel_surface.h"
#include "x_connection.h"

#include <cstdint>
#include <vector>

namespace e2e {

// The pointer's current image: its size, hot spot and ARGB pixels.
struct TCursorImage {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t HotX = 0;
    int32_t HotY = 0;
    std::vector<uint32_t> Pixels;
    bool operator==(const TCursorImage&) const = default;
};

// What the screen shows, read back from the X server: pixels of the root window, which hold
// every mapped window as it is on screen, and the pointer's image.
class TScreen {
public:
    explicit TScreen(const TXConnection& AConnection);

    int32_t Width() const;
    int32_t Height() const;
    // The pixels of Area, in root-window coordinates, as plain RGB.
    forms::TBitmap Grab(const forms::TRect& Area) const;
    // One pixel, as plain RGB: one round trip to the server.
    forms::TColor Pixel(int32_t X, int32_t Y) const;
    TCursorImage Cursor() const;
    // From now on the server reports each change of the pointer's image: CursorsShown gives the
    // serial numbers of the images shown since the last call, CursorSerial the current one's.
    void WatchCursor();
    std::vector<unsigned long> CursorsShown();
    unsigned long CursorSerial() const;

private:
    const TXConnection& Connection;
    int FixesEventBase = 0;
};

} // namespace e2e
