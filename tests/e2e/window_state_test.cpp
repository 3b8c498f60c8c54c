// SPDX-License-Identifier: MIT

#include "own_session.h"
#include "triangle_test.h"
#include "wait.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <sstream>

using namespace e2e;
using forms::TPoint;

namespace {

// The window's designed outer bounds, frame included.
const forms::TRect Designed{295, 218, 295 + 696, 218 + 480};

class WindowState : public TTriangleTest {
protected:
    using TTriangleTest::TTriangleTest;

    // Restores the window and expects it at the outer bounds Expected, frame included, once the
    // frame is a normal window's: on the way there the window manager names the frame in steps
    // of their own, and for a moment the bounds can hold with the maximised window's frame.
    void Restore(const forms::TRect& Expected = Designed) {
        Desktop.RequestRestore(MainWindow);
        const auto NormalFrame = Desktop.NormalFrameExtents();
        ASSERT_FALSE(NormalFrame.empty()) << "the window manager tells no frame";
        forms::TRect Frame;
        EXPECT_TRUE(WaitUntil([&] {
            Frame = Desktop.Frame(MainWindow);
            return Frame == Expected && !Desktop.Maximised(MainWindow) &&
                   Desktop.FrameExtents(MainWindow) == NormalFrame;
        })) << "the restored window stands at "
            << Describe(Frame) << " instead of " << Describe(Expected);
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

namespace {

// Screens that the designed bounds do not fit, one way or both, and the outer bounds the restored
// window must have there: moved into the work area, and shrunk to it where it is smaller, so that
// the title bar and its buttons can be reached. The work area is the screen less a panel along
// its top, if the row has one.
struct TSmallScreenCase {
    const char* Name;
    int32_t Width, Height;
    int32_t Panel; // the panel's height; 0 for none
    forms::TRect Frame;
};

const TSmallScreenCase SmallScreenCases[] = {
    {"LowerThanTheWindow", 1024, 600, 0, {295, 120, 295 + 696, 600}},
    {"NarrowerThanTheWindow", 640, 800, 0, {0, 218, 640, 218 + 480}},
    {"SmallerBothWays", 640, 400, 0, {0, 0, 640, 400}},
    {"SmallerBothWaysUnderAPanel", 640, 400, 30, {0, 30, 640, 400}},
    {"Tiny", 320, 240, 0, {0, 0, 320, 240}},
};

class SmallScreen : protected TOwnSession,
                    public WindowState,
                    public testing::WithParamInterface<TSmallScreenCase> {
protected:
    SmallScreen()
        : TOwnSession(GetParam().Width, GetParam().Height),
          WindowState(Server.DisplayName(), {RuntimeDirectoryEntry()}) {}

    // A dock along the top of the screen, Height high, as a desktop's panel is: the window
    // manager leaves the rest of the screen to windows. It goes with the test's connection.
    void AddPanel(int32_t Height) {
        Display* const X = Connection.Get();
        const int32_t Width = GetParam().Width;
        const Window Panel =
            XCreateSimpleWindow(X, Connection.Root(), 0, 0, static_cast<unsigned>(Width),
                                static_cast<unsigned>(Height), 0, 0, 0);
        const Atom Dock = Connection.Intern("_NET_WM_WINDOW_TYPE_DOCK");
        XChangeProperty(X, Panel, Connection.Intern("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&Dock), 1);
        // Left, right, top and bottom, then where each runs along its edge: the top's across.
        const long Strut[12] = {0, 0, Height, 0, 0, 0, 0, 0, 0, Width - 1, 0, 0};
        XChangeProperty(X, Panel, Connection.Intern("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(Strut), 12);
        XMapWindow(X, Panel);
        XSync(X, False);
    }
};

} // namespace

TEST_P(SmallScreen, RestoringPutsTheWholeFrameInTheWorkAreaAndDrawsWherePressed) {
    const TSmallScreenCase& Case = GetParam();
    if (Case.Panel > 0)
        AddPanel(Case.Panel);
    const forms::TRect Area{0, Case.Panel, Case.Width, Case.Height};
    forms::TRect Told;
    ASSERT_TRUE(WaitUntil([&] { return (Told = Desktop.WorkArea()) == Area; }))
        << "the window manager's work area is " << Describe(Told) << ", not " << Describe(Area);

    Restore(Case.Frame);
    const TPoint A{100, 100};
    Press(A);
    ExpectShown(Blank().Dot(A), "a press after restoring");
}

INSTANTIATE_TEST_SUITE_P(, SmallScreen, testing::ValuesIn(SmallScreenCases),
                         CaseName<TSmallScreenCase>);
