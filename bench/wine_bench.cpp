// SPDX-License-Identifier: MIT

// Measures Windows programs under Wine, with the Wine prefix and server of the environment, on an
// X server of its own with a window manager: the start-up to the first frame, the programs taking
// turns, and the peak RSS after one full cycle of presses, read from the program's own process
// (Wine runs the program in the process that wine was started as). The window is learnt from the
// first program. Prints the figures as JSON: the window, the number of start-up runs and an object
// for each program, named as given ("win32_floor"), with its start-up and peak RSS.
#include "figures.h"
#include "memory.h"
#include "startup.h"
#include "x_server.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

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
        const auto Startup = MeasureStartup(Server, Look, Programs, WarmUps, Runs);
        nlohmann::ordered_json Figures = {{"window", WindowFigures(Look)}, {"startup_runs", Runs}};
        for (size_t Index = 0; Index < Programs.size(); ++Index) {
            const TMemoryFigures Memory = MemoryAfterACycle(Server, Look, Programs[Index].Command);
            Figures[Programs[Index].Name] = {{"startup", StartupFigures(Startup[Index])},
                                             {"peak_rss_mib", Memory.PeakResident}};
        }
        std::cout << Figures.dump(2) << '\n';
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], Error.what());
        return 1;
    }
}
