// SPDX-License-Identifier: MIT

#include "triangle_test.h"
#include "wait.h"

#include <algorithm>
#include <sstream>

using namespace e2e;
using forms::TPoint;

namespace {

class WindowState : public TTriangleTest {};

} // namespace

TEST_F(WindowState, RestoringGivesTheDesignedBoundsAndErasesTheShapes) {
    const TPoint A{100, 100}, B{300, 100}, C{200, 50}, F{200, 100};
    Press(A);
    Press(B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B), "after B");

    Desktop.RequestRestore(MainWindow);
    // Outer bounds, frame included, once the frame is a normal window's: on the way there the
    // window manager names the frame in steps of their own, and for a moment the bounds can
    // hold with the maximised window's frame.
    const forms::TRect Designed{295, 218, 295 + 696, 218 + 480};
    const auto NormalFrame = Desktop.NormalFrameExtents();
    ASSERT_FALSE(NormalFrame.empty()) << "the window manager tells no frame";
    forms::TRect Frame;
    EXPECT_TRUE(WaitUntil([&] {
        Frame = Desktop.Frame(MainWindow);
        return Frame == Designed && !Desktop.Maximised(MainWindow) &&
               Desktop.FrameExtents(MainWindow) == NormalFrame;
    })) << "the restored window stands at "
        << Describe(Frame) << " instead of " << Describe(Designed);

    Client = Desktop.ClientArea(MainWindow);
    ExpectShown(Blank(), "after restoring");
    // The cycle goes on: the next press is C, its foot on the erased side AB.
    Press(C);
    ExpectShown(Blank().Dot(C).Dot(F).Line(forms::clRed, C, F), "C after restoring");
    Press({400, 300});
    ExpectShown(Blank(), "after the clearing press");
}

TEST_F(WindowState, ClosingMidCycleEndsTheProgramWithExitCodeZero) {
    const TPoint A{100, 100}, B{300, 100};
    Press(A);
    Press(B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B), "after B");

    const auto Protocols = Desktop.AtomNames(MainWindow, "WM_PROTOCOLS");
    ASSERT_NE(std::find(Protocols.begin(), Protocols.end(), "WM_DELETE_WINDOW"), Protocols.end())
        << "the window does not take the window manager's close request";
    Desktop.RequestClose(MainWindow);
    // At once: nothing is asked or saved. The bound leaves room for a sanitizer build's exit.
    constexpr std::chrono::seconds Promptly{5};
    ExpectEndsWithCodeZero(Promptly, "the close request");
}
