// SPDX-License-Identifier: MIT

#pragma once

#include "process.h"
#include "screen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench {

using TCommand = std::vector<std::string>;

// Where Triangle's window stands on this screen and what it shows, learnt from one run.
struct TWindowLook {
    TBounds Bounds;          // the client area: without a window manager there is no frame
    uint32_t Background = 0; // what the window shows where nothing is drawn
    uint32_t Bare = 0;       // what the screen shows at the probe without the window
    int ProbeX = 0;          // the window's centre, which no label covers and no press touches
    int ProbeY = 0;
};

TWindowLook LearnWindow(TScreen& Server, const TCommand& Triangle);

// The floor's command: a bare window of the same bounds and background.
TCommand FloorCommand(const std::string& Floor, const TWindowLook& Look);

// Starts a program and returns once the probe shows the window's background, with the time from
// the start to that frame.
std::unique_ptr<TProcess> StartShown(TScreen& Server, const TWindowLook& Look,
                                     const TCommand& Command, double* Milliseconds = nullptr);

// Ends a program and returns once its window is gone from the probe.
void EndShown(TScreen& Server, const TWindowLook& Look, std::unique_ptr<TProcess> Program);

} // namespace bench
