// SPDX-License-Identifier: MIT

#pragma once

#include "statistics.h"
#include "window_look.h"

#include <chrono>
#include <vector>

namespace bench {

// The soonest a person presses in a window that has just shown: about a fifth of a second, the
// quickest reaction. A program that shows its window early has finished its start by then, as it
// would have, so what is measured after it is the presses alone.
constexpr std::chrono::milliseconds ReactionTime{200};

// One full cycle of four presses through XTest on the shown window, each timed from the press to
// the frame that shows it at the pressed pixel: a dot for A, B and C, the background again for
// the clearing press, which is made on A. Each cycle is shifted a little from the one before.
void PressCycle(TServer& Server, const TWindowLook& Look, int Cycle,
                std::vector<double>& Milliseconds);

// Presses through the given number of cycles on each program, in blocks that take the programs
// in turn; milliseconds per press for each program, in the order given.
std::vector<TSummary> MeasurePresses(TServer& Server, const TWindowLook& Look,
                                     const std::vector<TProgram>& Programs, int Cycles);

} // namespace bench
