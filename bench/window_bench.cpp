// SPDX-License-Identifier: MIT

// Measures Triangle's window against its two floors, bare Xlib and the bare toolkit, on the X
// server named by DISPLAY, and prints each figure on a line of its own: its name, then its value.
// A program's figures are named after it: triangle_startup_median_ms, xlib_floor_unique_mib.
#include "memory.h"
#include "presses.h"
#include "startup.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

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
        std::printf("window %dx%d+%d+%d background #%06x\n", Look.Bounds.Width, Look.Bounds.Height,
                    Look.Bounds.Left, Look.Bounds.Top, Look.Background);
        const std::vector<TProgram> Programs = {
            {"triangle", Triangle},
            {"xlib_floor", FloorCommand(argv[2], Look.Bounds, Look.Background)},
            {"toolkit_floor", FloorCommand(argv[3], Look.Bounds, Look.Background)}};
        // In the screen's corner, where neither the probe nor a press comes.
        const TCommand Companion = FloorCommand(argv[3], {0, 0, 64, 64}, Look.Background);

        std::printf("startup_runs %d\npresses %d\n", Runs, 4 * Cycles);
        const auto Startup = MeasureStartup(Server, Look, Programs, WarmUps, Runs);
        const auto Presses = MeasurePresses(Server, Look, Programs, Cycles);
        const auto Memory = MeasureMemory(Server, Look, Programs, Companion);
        for (size_t Index = 0; Index < Programs.size(); ++Index) {
            const char* const Name = Programs[Index].Name.c_str();
            std::printf("%s_startup_median_ms %.2f\n%s_startup_min_ms %.2f\n"
                        "%s_startup_max_ms %.2f\n",
                        Name, Startup[Index].Median, Name, Startup[Index].Minimum, Name,
                        Startup[Index].Maximum);
            std::printf("%s_press_median_ms %.3f\n%s_press_p99_ms %.3f\n", Name,
                        Presses[Index].Median, Name, Presses[Index].Percentile99);
            std::printf("%s_peak_rss_mib %.2f\n%s_unique_mib %.2f\n%s_pss_mib %.2f\n", Name,
                        Memory[Index].PeakResident, Name, Memory[Index].Unique, Name,
                        Memory[Index].Proportional);
        }
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], Error.what());
        return 1;
    }
}
