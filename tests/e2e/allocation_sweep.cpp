// SPDX-License-Identifier: MIT

// The runs of scripts/allocation-sweep.sh, on an X server of their own with its window manager:
//   allocation_sweep PROGRAM LIBRARY PRESSES FIRST LAST STEP
// runs PROGRAM through its start, a press cycle and its first error box (RunFailing) once for
// each N of FIRST, FIRST + STEP, ... up to LAST, with LIBRARY preloaded to fail the Nth allocation
// after the program's PRESSES-th press, and prints a line for each, its fields tab-separated:
//   PRESSES N OUTCOME WHOSE FRAMES ERRORS
// how it ended (one-line: exit code 1 and the one line that memory ran out; normal: through to
// the end and exit code 0 on SIGTERM; exit-K; signal-K; stuck; unfailed: there was no Nth), whose
// allocation it was (ours, library), its stack's first frames outside the runtimes and the
// preloaded library, and the first line of standard error. With FIRST 0 it runs once with
// nothing failing and prints the library's report: the counts at each press and at the end.
#include "failing_run.h"
#include "own_session.h"

#include <iostream>
#include <sstream>
#include <string>
#include <sys/wait.h>

using namespace e2e;

namespace {

// A start takes well under a second; one still waiting after this long is stuck.
constexpr std::chrono::milliseconds Limit{10000};

std::string Outcome(const TFailingRun& Run) {
    if (!Run.Failed())
        return "unfailed";
    if (!Run.Ended)
        return "stuck";
    if (Run.EndedOutOfMemory())
        return "one-line";
    if (WIFSIGNALED(*Run.Ended))
        return "signal-" + std::to_string(WTERMSIG(*Run.Ended));
    const int Code = WEXITSTATUS(*Run.Ended);
    return Code == 0 && Run.WentThrough ? "normal" : "exit-" + std::to_string(Code);
}

bool OfTheRuntime(const std::string& Frame) {
    for (const char* Module :
         {"/libc.so", "/libstdc++.so", "/libgcc_s.so", "/ld-linux", "/libfailing_allocation.so"})
        if (Frame.find(Module) != std::string::npos)
            return true;
    return false;
}

// Whose the failed allocation was, and the first frames of its stack beyond the runtimes: each
// its module's file name with the symbol and offset the report gives.
std::string Whose(const std::string& Report, std::string& Frames) {
    std::istringstream Lines(Report.substr(Report.find("failed allocation")));
    std::string Line;
    std::getline(Lines, Line);
    const std::string Owner = Line.ends_with("by our code") ? "ours" : "library";
    for (int Shown = 0; Shown < 4 && std::getline(Lines, Line) && Line != "end of stack";) {
        if (OfTheRuntime(Line))
            continue;
        // "/path/module(symbol+offset)[address]"
        const size_t Slash = Line.rfind('/', Line.find('('));
        Frames += (Shown++ ? " < " : "") + Line.substr(Slash + 1, Line.find(")[") - Slash);
    }
    return Owner;
}

std::string FirstLine(const std::string& Text) {
    std::string Line = Text.substr(0, Text.find('\n'));
    for (char& Character : Line)
        if (Character == '\t')
            Character = ' ';
    return Line;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: " << argv[0] << " PROGRAM LIBRARY PRESSES FIRST LAST STEP\n";
        return 2;
    }
    const std::string Program = argv[1], Library = argv[2];
    const int Presses = std::stoi(argv[3]);
    const long First = std::stol(argv[4]), Last = std::stol(argv[5]), Step = std::stol(argv[6]);
    const TOwnSession Session(1280, 1024);
    const auto Once = [&](long At) {
        return RunFailing(Program, Library, Session.Server.DisplayName(),
                          {Session.RuntimeDirectoryEntry()}, {At, Presses, {}}, Limit);
    };
    if (First == 0) {
        std::cout << Once(0).Report;
        return 0;
    }
    for (long At = First; At <= Last; At += Step) {
        const TFailingRun Run = Once(At);
        std::string Frames;
        const std::string Owner = Run.Failed() ? Whose(Run.Report, Frames) : "-";
        std::cout << Presses << '\t' << At << '\t' << Outcome(Run) << '\t' << Owner << '\t'
                  << Frames << '\t' << FirstLine(Run.Errors) << std::endl;
    }
    return 0;
}
