// SPDX-License-Identifier: MIT

#pragma once

#include "statistics.h"
#include "window_look.h"

namespace bench {

struct TStartupFigures {
    TSummary Triangle; // milliseconds from the start to the first frame of background
    TSummary Floor;
};

// Starts Triangle and the floor in turn, each run after the other's window has gone, and times
// the runs after the warm-up ones.
TStartupFigures MeasureStartup(TServer& Server, const TWindowLook& Look, const TCommand& Triangle,
                               const TCommand& Floor, int WarmUps, int Runs);

} // namespace bench
