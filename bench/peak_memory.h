// SPDX-License-Identifier: MIT

#pragma once

#include "window_look.h"

namespace bench {

struct TMemoryFigures {
    double TriangleMiB = 0; // VmHWM after one full cycle of presses
    double FloorMiB = 0;    // VmHWM once the floor's window is shown
};

TMemoryFigures MeasurePeakMemory(TServer& Server, const TWindowLook& Look, const TCommand& Triangle,
                                 const TCommand& Floor);

} // namespace bench
