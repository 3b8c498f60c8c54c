// SPDX-License-Identifier: MIT

// Measures Windows programs under Wine, with the Wine prefix and server of the environment, on an
// X server of its own with a window manager: the start-up to the first frame, the programs taking
// turns, and the peak RSS after one full cycle of presses, read from the program's own process
// (Wine runs the program in the process that wine was started as). The window is learnt from the
// first program. Prints each figure on a line of its own, its name and then its value, named
// after its program: wine_win32_floor_startup_median_ms.
#include "memory.h"
#include "startup.h"
#include "x_server.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace bench;

int main(int argc, char* argv[]) {
    if (argc < 5 || argc % 2 == 0) {
        std::fprintf(stderr,
                     "usage: %s WARM_UPS STARTUP_RUNS NAME PROGRAM.exe [NAME PROGRAM.exe]...\n",
                     argv[0]);
        return 2;
    }
    try {
        const int WarmUps = std::atoi(argv[1]);
        const int Runs = std::atoi(argv[2]);
        std::vector<TProgram> Programs;
        for (int Index = 3; Index + 1 < argc; Index += 2)
            Programs.push_back({argv[Index], {"wine", argv[Index + 1]}});

        // Without a window manager Wine leaves a window that asks to be maximised where it
        // stands, while the program may take it for maximised and place its presses so.
        constexpr int32_t ScreenWidth = 1280, ScreenHeight = 1024;
        const e2e::TXServer Desktop(ScreenWidth, ScreenHeight);
        TServer Server(Desktop.DisplayName());
        const TWindowLook Look = LearnWindow(Server, Programs.front().Command);
        std::printf("wine_window %dx%d+%d+%d background #%06x\nwine_startup_runs %d\n",
                    Look.Bounds.Width, Look.Bounds.Height, Look.Bounds.Left, Look.Bounds.Top,
                    Look.Background, Runs);
        const auto Startup = MeasureStartup(Server, Look, Programs, WarmUps, Runs);
        for (size_t Index = 0; Index < Programs.size(); ++Index) {
            const char* const Name = Programs[Index].Name.c_str();
            const TMemoryFigures Memory = MemoryAfterACycle(Server, Look, Programs[Index].Command);
            std::printf("wine_%s_startup_median_ms %.2f\nwine_%s_startup_min_ms %.2f\n"
                        "wine_%s_startup_max_ms %.2f\nwine_%s_peak_rss_mib %.2f\n",
                        Name, Startup[Index].Median, Name, Startup[Index].Minimum, Name,
                        Startup[Index].Maximum, Name, Memory.PeakResident);
        }
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], Error.what());
        return 1;
    }
}
