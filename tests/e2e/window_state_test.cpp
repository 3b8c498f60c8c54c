// SPDX-License-Identifier: MIT

#include "triangle_test.h"
#include "wait.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <sstream>

using namespace e2e;
using forms::TPoint;

namespace {

class WindowState : public TTriangleTest {
protected:
    // Restores the window and expects it at its designed outer bounds, frame included, once the
    // frame is a normal window's: on the way there the window manager names the frame in steps
    // of their own, and for a moment the bounds can hold with the maximised window's frame.
    void Restore() {
        Desktop.RequestRestore(MainWindow);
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
    }
};

} // namespace

TEST_F(WindowState, RestoringGivesTheDesignedBoundsAndErasesTheShapes) {
    const TPoint A{100, 100}, B{300, 100}, C{200, 50}, F{200, 100};
    Press(A);
    Press(B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B), "after B");

    Restore();
    ExpectShown(Blank(), "after restoring");
    // The cycle goes on: the next press is C, its foot on the erased side AB.
    Press(C);
    ExpectShown(Blank().Dot(C).Dot(F).Line(forms::clRed, C, F), "C after restoring");
    Press({400, 300});
    ExpectShown(Blank(), "after the clearing press");
}

namespace {

struct TExtentsCase {
    const char* Name;
    unsigned long Extent;
};

// Thicker than X's 16-bit coordinates can place, up to what a 32-bit property holds.
const TExtentsCase ExtentsCases[] = {
    {"JustTooThick", 32768}, {"LargestSigned", 0x7FFFFFFF}, {"AllBits", 0xFFFFFFFF}};

// Another client writes a frame on the window that no window manager could give it, just before
// the window is restored, when the program reads the frame to place itself.
class ForeignFrameExtents : public WindowState, public testing::WithParamInterface<TExtentsCase> {};

} // namespace

TEST_P(ForeignFrameExtents, AreIgnoredAndTheRestoreStillPlacesTheWindow) {
    const unsigned long Extent = GetParam().Extent;
    const unsigned long Extents[] = {Extent, Extent, Extent, Extent};
    XChangeProperty(Connection.Get(), MainWindow, Connection.Intern("_NET_FRAME_EXTENTS"),
                    XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Extents), 4);
    XSync(Connection.Get(), False);

    Restore();
    const TPoint A{200, 100};
    Press(A);
    ExpectShown(Blank().Dot(A), "a press after restoring");
}

INSTANTIATE_TEST_SUITE_P(, ForeignFrameExtents, testing::ValuesIn(ExtentsCases),
                         CaseName<TExtentsCase>);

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
