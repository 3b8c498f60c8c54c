// SPDX-License-Identifier: MIT

#pragma once

#include "statistics.h"
#include "window_look.h"

#include <vector>

namespace bench {

// One full cycle of four presses through XTest on the shown window, each timed from the press to
// the frame that shows it at the pressed pixel: a dot for A, B and C, the background again for
// the clearing press, which is made on A. Each cycle is shifted a little from the one before.
void PressCycle(TServer& Server, const TWindowLook& Look, int Cycle,
                std::vector<double>& Milliseconds);

// Starts Triangle and presses through the given number of cycles; milliseconds per press.
TSummary MeasurePresses(TServer& Server, const TWindowLook& Look, const TCommand& Triangle,
                        int Cycles);

} // namespace bench
