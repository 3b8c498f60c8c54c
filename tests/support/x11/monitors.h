// SPDX-License-Identifier: MIT

#pragma once

#include "x_connection.h"

#include <X11/extensions/Xrandr.h>
#include <vector>

namespace e2e {

// Every monitor that shows the X screen switched off through RandR, as when a person unplugs the
// last one, for as long as this lives: the screen is then as small as the server lets it be, as a
// desktop's own tools leave it. Then back on, as they were.
class TMonitorsOff {
public:
    explicit TMonitorsOff(const TXConnection& AConnection);
    ~TMonitorsOff();
    TMonitorsOff(const TMonitorsOff&) = delete;
    TMonitorsOff& operator=(const TMonitorsOff&) = delete;

private:
    struct TShown {
        RRCrtc Crtc;
        int X, Y;
        RRMode Mode;
        Rotation Rotated;
        std::vector<RROutput> Outputs;
    };

    const TXConnection& Connection;
    std::vector<TShown> Shown;
    int Width, Height, WidthMm, HeightMm;
};

} // namespace e2e
