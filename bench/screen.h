// SPDX-License-Identifier: MIT

#pragma once

#include <X11/Xlib.h>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace bench {

using TClock = std::chrono::steady_clock;

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The X server's screen, through one connection held for the whole run: reading a pixel costs one
// round trip and never a connection set-up, and presses go in through XTest.
class TScreen {
public:
    TScreen();
    ~TScreen();
    TScreen(const TScreen&) = delete;
    TScreen& operator=(const TScreen&) = delete;

    // What the screen shows at (X, Y), as 0xRRGGBB.
    uint32_t Pixel(int X, int Y);
    // Reads the pixel until Done holds for it; the moment it was seen to, or nothing on timeout.
    std::optional<TClock::time_point> WaitForPixel(int X, int Y,
                                                   const std::function<bool(uint32_t)>& Done,
                                                   std::chrono::milliseconds Timeout);
    // The first mapped top-level window of at least 100 x 100 pixels, once there is one.
    std::optional<TBounds> WaitForWindow(std::chrono::milliseconds Timeout);

    void MovePointer(int X, int Y);
    void Button(bool Down);
    // Waits until the server has handled every request sent so far.
    void Sync();

private:
    Display* Connection;
    Window Root;
};

} // namespace bench
