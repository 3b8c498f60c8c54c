// SPDX-License-Identifier: MIT

#pragma once

#include "statistics.h"
#include "window_look.h"

#include <vector>

namespace bench {

// Starts the programs one after another, each once its predecessor's window has gone, and times
// each from its start to the first frame of background; a summary of the runs after the warm-up
// ones for each program, in the order given.
std::vector<TSummary> MeasureStartup(TServer& Server, const TWindowLook& Look,
                                     const std::vector<TProgram>& Programs, int WarmUps, int Runs);

} // namespace bench
