// SPDX-License-Identifier: MIT

#include "finished_triangle.h"

#include <csignal>

using namespace e2e;

namespace {

// The X server erases what shows again of the window to its background by itself: a program
// that is busy, or stopped, shows no other window's leftovers there, only what a repaint would.
class StoppedProgram : public TFinishedTriangleTest {
protected:
    // Lets the program go on, whatever the test expected of it meanwhile.
    struct TContinue {
        TProcess& Program;
        ~TContinue() { Program.Signal(SIGCONT); }
    };
};

} // namespace

TEST_F(StoppedProgram, ShowsTheBackgroundWhereAWindowIsTakenAway) {
    DrawTriangle();
    {
        Program->Signal(SIGSTOP);
        const TContinue Continue{*Program};
        ASSERT_NO_FATAL_FAILURE(CoverAndUncover(OverB));
        ExpectUncoveredTriangle(OverB, "while the program was stopped");
    }
    ExpectUncoveredTriangle(OverB, "once the program went on");
    ExpectCycleGoesOn();
}
