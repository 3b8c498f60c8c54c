// SPDX-License-Identifier: MIT

#pragma once

#include "window_look.h"

#include <vector>

namespace bench {

// A program's memory after one full cycle of presses, in MiB.
struct TMemoryFigures {
    double PeakResident = 0; // VmHWM: every page it touched, most of them libraries shared by all
    double Unique = 0;       // Private_Clean + Private_Dirty: what no other process maps
    double Anonymous = 0;    // of that, the heap's and the other anonymous mappings' pages
    double Proportional = 0; // Pss: the unique pages and a share of each shared page
};

// Starts a program, presses through one full cycle, reads its memory and ends it.
TMemoryFigures MemoryAfterACycle(TServer& Server, const TWindowLook& Look, const TCommand& Command);

// Starts each program in turn, presses through one full cycle and reads its memory, while
// Companion, a toolkit program with a small window in the screen's top-left corner, runs beside
// them all: without another, every page of the toolkit's libraries that the measured program
// touched would count as its own, as on no desktop.
std::vector<TMemoryFigures> MeasureMemory(TServer& Server, const TWindowLook& Look,
                                          const std::vector<TProgram>& Programs,
                                          const TCommand& Companion);

} // namespace bench
