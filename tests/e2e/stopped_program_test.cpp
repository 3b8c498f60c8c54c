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
    const forms::TRect Covered{250, 230, 520, 320};
    TPicture Expected = Blank();
    Expected.Triangle(A, B, C, F);
    if (!KeepsCoveredPixels())
        Expected.Erase(Covered);
    {
        Program->Signal(SIGSTOP);
        const TContinue Continue{*Program};
        {
            const TCover Cover(Connection, OnScreen(Covered), forms::clBlue);
            ASSERT_EQ(NotOfColour(Screen.Grab(OnScreen(Covered)), forms::clBlue), "")
                << "the covering window is not on screen";
        }
        ExpectShown(Expected, "while the program was stopped");
    }
    ExpectShown(Expected, "once the program went on");
    ExpectCycleGoesOn();
}
