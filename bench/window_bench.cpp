// SPDX-License-Identifier: MIT

// Measures Triangle's window against the floor on the X server named by DISPLAY and prints each
// figure on a line of its own: its name, then its value.
#include "peak_memory.h"
#include "presses.h"
#include "startup.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace bench;

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s TRIANGLE FLOOR WARM_UPS STARTUP_RUNS PRESS_CYCLES\n",
                     argv[0]);
        return 2;
    }
    try {
        const TCommand Triangle = {argv[1]};
        const int WarmUps = std::atoi(argv[3]);
        const int Runs = std::atoi(argv[4]);
        const int Cycles = std::atoi(argv[5]);

        const char* const DisplayName = std::getenv("DISPLAY");
        TServer Server(DisplayName ? DisplayName : "");
        const TWindowLook Look = LearnWindow(Server, Triangle);
        const TCommand Floor = FloorCommand(argv[2], Look);
        std::printf("window %dx%d+%d+%d background #%06x\n", Look.Bounds.Width, Look.Bounds.Height,
                    Look.Bounds.Left, Look.Bounds.Top, Look.Background);

        const TStartupFigures Startup =
            MeasureStartup(Server, Look, Triangle, Floor, WarmUps, Runs);
        std::printf("startup_runs %d\n", Runs);
        std::printf("startup_median_ms %.2f\nstartup_min_ms %.2f\nstartup_max_ms %.2f\n",
                    Startup.Triangle.Median, Startup.Triangle.Minimum, Startup.Triangle.Maximum);
        std::printf("floor_startup_median_ms %.2f\nfloor_startup_min_ms %.2f\n"
                    "floor_startup_max_ms %.2f\n",
                    Startup.Floor.Median, Startup.Floor.Minimum, Startup.Floor.Maximum);

        const TSummary Presses = MeasurePresses(Server, Look, Triangle, Cycles);
        std::printf("presses %d\npress_median_ms %.3f\npress_p99_ms %.3f\n", 4 * Cycles,
                    Presses.Median, Presses.Percentile99);

        const TMemoryFigures Memory = MeasurePeakMemory(Server, Look, Triangle, Floor);
        std::printf("peak_rss_mib %.2f\nfloor_peak_rss_mib %.2f\n", Memory.TriangleMiB,
                    Memory.FloorMiB);
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], Error.what());
        return 1;
    }
}
