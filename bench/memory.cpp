// SPDX-License-Identifier: MIT

#include "memory.h"

#include "presses.h"

#include <stdexcept>
#include <thread>

namespace bench {

using namespace std::chrono_literals;

// Measures the memory of programs that have been shown, left alone for ReactionTime and pressed
// through one cycle. MeasureMemory keeps the companion running while MemoryAfterACycle takes the
// programs one at a time, ending each before the next starts.
TMemoryFigures MemoryAfterACycle(TServer& Server, const TWindowLook& Look,
                                 const TCommand& Command) {
    auto Program = StartShown(Server, Look, Command);
    std::this_thread::sleep_for(ReactionTime);
    std::vector<double> Unused;
    PressCycle(Server, Look, 0, Unused);
    const auto MiB = [](long KiB) { return static_cast<double>(KiB) / 1024; };
    // Both readings need the process still running, so they come before EndShown takes it over.
    const auto Share = Program->MemoryShare();
    const TMemoryFigures Figures{MiB(Program->PeakResidentKiB()), MiB(Share.UniqueKiB),
                                 MiB(Share.AnonymousKiB), MiB(Share.ProportionalKiB)};
    EndShown(Server, Look, std::move(Program));
    return Figures;
}

std::vector<TMemoryFigures> MeasureMemory(TServer& Server, const TWindowLook& Look,
                                          const std::vector<TProgram>& Programs,
                                          const TCommand& Companion) {
    const auto Beside = Server.Start(Companion);
    // The first program may start only once the pixel at (0, 0) is no longer Look.Bare, which
    // shows the companion's window is up.
    if (!WaitForPixel(
            Server.Screen, 0, 0, [&](forms::TColor Pixel) { return Pixel != Look.Bare; }, 20s))
        throw std::runtime_error(Companion[0] + " never showed its window: " + Beside->Stderr());
    std::vector<TMemoryFigures> Figures;
    for (const TProgram& Measured : Programs)
        Figures.push_back(MemoryAfterACycle(Server, Look, Measured.Command));
    return Figures;
}

} // namespace bench
