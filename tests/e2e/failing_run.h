// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Which allocation the preloaded library (failing_allocation.cpp) makes fail.
struct TFailingAllocation {
    // The Nth it counts; none at all with 0.
    long At = 0;
    // Counting from the program's Pth mouse press on.
    int AfterPresses = 0;
    // Only those made with a function of the program on the stack whose symbol holds this; all
    // if empty.
    std::string Within;
    // Only our code's own, not those its calls into the libraries make.
    bool OursOnly = false;
};

// The presses of a run: a whole cycle, then a vertical side, whose second press opens the box.
inline constexpr int PressesBeforeTheBox = 6;

// How a run went.
struct TFailingRun {
    // The wait status; none where the program was stuck, and was killed.
    std::optional<int> Ended;
    // Whether it came up and went through every press and the box up to SIGTERM.
    bool WentThrough = false;
    std::string Errors; // its standard error
    std::string Report; // the preloaded library's
    // Whether the library made an allocation fail.
    bool Failed() const { return Report.find("failed allocation") != std::string::npos; }
    // Whether it ended by itself with exit code 1 and the one line that memory ran out.
    bool EndedOutOfMemory() const;
};

// Runs Program on the display with Library preloaded, Failing, and the NAME=VALUE entries of
// Extra in its environment (TProcess's): its start, a press cycle and its first error box,
// dismissed with Return, and then SIGTERM; a wait that exceeds Limit ends it with SIGKILL. It
// stops early wherever the program ends by itself.
TFailingRun RunFailing(const std::string& Program, const std::string& Library,
                       const std::string& Display, std::vector<std::string> Extra,
                       const TFailingAllocation& Failing, std::chrono::milliseconds Limit);

} // namespace e2e
