// SPDX-License-Identifier: MIT

#include "peak_memory.h"

#include "presses.h"

#include <vector>

namespace bench {

// Runs Triangle and then the floor, never both at once, and reads the peak resident memory of
// each; only Triangle is pressed through a cycle first.
TMemoryFigures MeasurePeakMemory(TServer& Server, const TWindowLook& Look, const TCommand& Triangle,
                                 const TCommand& Floor) {
    TMemoryFigures Figures;
    {
        auto Program = StartShown(Server, Look, Triangle);
        std::vector<double> Unused;
        PressCycle(Server, Look, 0, Unused);
        // Read before EndShown takes the process; 51200 KiB gives 50 MiB.
        Figures.TriangleMiB = static_cast<double>(Program->PeakResidentKiB()) / 1024;
        EndShown(Server, Look, std::move(Program));
    }
    auto Program = StartShown(Server, Look, Floor);
    Figures.FloorMiB = static_cast<double>(Program->PeakResidentKiB()) / 1024;
    EndShown(Server, Look, std::move(Program));
    return Figures;
}

} // namespace bench
