// SPDX-License-Identifier: MIT

#pragma once

#include "input.h"
#include "pixel_wait.h"
#include "process.h"
#include "screen.h"
#include "x_connection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bench {

using TCommand = std::vector<std::string>;

// A program measured: its name in the figures, and how it is started.
struct TProgram {
    std::string Name;
    TCommand Command;
};

// The X server the programs show on, through one connection held for the whole run: reading a
// pixel costs one round trip and never a connection set-up, and presses go in through XTest.
struct TServer {
    explicit TServer(const std::string& ADisplayName);
    // Starts a program on this server, as an X11 desktop session starts it.
    std::unique_ptr<e2e::TProcess> Start(const TCommand& Command) const;

    std::string DisplayName;
    e2e::TXConnection Connection;
    e2e::TScreen Screen{Connection};
    e2e::TInput Input{Connection};
};

struct TBounds {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// Where Triangle's window stands on this screen and what it shows, learnt from one run.
struct TWindowLook {
    TBounds Bounds;               // the client area: without a window manager there is no frame
    forms::TColor Background = 0; // what the window shows where nothing is drawn
    forms::TColor Bare = 0;       // what the screen shows at the probe without the window
    int32_t ProbeX = 0;           // the window's centre, which no label covers and no press touches
    int32_t ProbeY = 0;
};

TWindowLook LearnWindow(TServer& Server, const TCommand& Triangle);

// A floor's command: a bare window of those bounds and that background.
TCommand FloorCommand(const std::string& Floor, const TBounds& Bounds, forms::TColor Background);

// Starts a program and returns once the probe shows the window's background, with the time from
// the start to that frame.
std::unique_ptr<e2e::TProcess> StartShown(TServer& Server, const TWindowLook& Look,
                                          const TCommand& Command, double* Milliseconds = nullptr);

// Ends a program and returns once its window is gone from the probe.
void EndShown(TServer& Server, const TWindowLook& Look, std::unique_ptr<e2e::TProcess> Program);

} // namespace bench
