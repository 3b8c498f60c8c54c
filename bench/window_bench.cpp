// SPDX-License-Identifier: MIT

// Measures Triangle's window against its two floors, bare Xlib and the bare toolkit, on the X
// server named by DISPLAY, and prints the figures as JSON: the window, the numbers of start-up runs
// and presses, and an object for each program, named after it ("triangle", "xlib_floor",
// "toolkit_floor"), with its start-up, press-to-pixel and memory figures.
#include "figures.h"
#include "memory.h"
#include "presses.h"
#include "startup.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

using namespace bench;

int main(int argc, char* argv[]) {
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: %s TRIANGLE XLIB_FLOOR TOOLKIT_FLOOR WARM_UPS STARTUP_RUNS "
                     "PRESS_CYCLES\n",
                     argv[0]);
        return 2;
    }
    try {
        const TCommand Triangle = {argv[1]};
        const int WarmUps = std::atoi(argv[4]);
        const int Runs = std::atoi(argv[5]);
        const int Cycles = std::atoi(argv[6]);

        const char* const DisplayName = std::getenv("DISPLAY");
        TServer Server(DisplayName ? DisplayName : "");
        const TWindowLook Look = LearnWindow(Server, Triangle);
        const std::vector<TProgram> Programs = {
            {"triangle", Triangle},
            {"xlib_floor", FloorCommand(argv[2], Look.Bounds, Look.Background)},
            {"toolkit_floor", FloorCommand(argv[3], Look.Bounds, Look.Background)}};
        // In the screen's corner, where neither the probe nor a press comes.
        const TCommand Companion = FloorCommand(argv[3], {0, 0, 64, 64}, Look.Background);

        const auto Startup = MeasureStartup(Server, Look, Programs, WarmUps, Runs);
        const auto Presses = MeasurePresses(Server, Look, Programs, Cycles);
        const auto Memory = MeasureMemory(Server, Look, Programs, Companion);
        nlohmann::ordered_json Figures = {
            {"window", WindowFigures(Look)}, {"startup_runs", Runs}, {"presses", 4 * Cycles}};
        for (size_t Index = 0; Index < Programs.size(); ++Index)
            Figures[Programs[Index].Name] = {
                {"startup", StartupFigures(Startup[Index])},
                {"press_to_pixel",
                 {{"median_ms", Presses[Index].Median}, {"p99_ms", Presses[Index].Percentile99}}},
                {"peak_rss_mib", Memory[Index].PeakResident},
                {"unique_mib", Memory[Index].Unique},
                {"anonymous_mib", Memory[Index].Anonymous},
                {"pss_mib", Memory[Index].Proportional}};
        std::cout << Figures.dump(2) << '\n';
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], Error.what());
        return 1;
    }
}
