// SPDX-License-Identifier: MIT

#include "shared_desktop.h"
#include "triangle_test.h"
#include "wait.h"

#include <csignal>

using namespace e2e;
using forms::TPoint;

namespace {

struct TMainWindowCase {
    const char* Name;
    bool WithBox;
};

const TMainWindowCase MainWindowCases[] = {{"WithoutTheBox", false}, {"WithTheBoxOpen", true}};

// Another X client destroys the main window, as any client may.
class ForeignDestroyOfTheMainWindow : public TTriangleTest,
                                      public testing::WithParamInterface<TMainWindowCase> {};

} // namespace

TEST_P(ForeignDestroyOfTheMainWindow, EndsTheProgramAsClosingItWould) {
    if (GetParam().WithBox) {
        ASSERT_NE(OpenErrorBox(), None);
    }
    XDestroyWindow(Connection.Get(), MainWindow);
    XSync(Connection.Get(), False);
    ExpectEndsWithCodeZero(WaitLimit, "its main window was destroyed");
}

INSTANTIATE_TEST_SUITE_P(, ForeignDestroyOfTheMainWindow, testing::ValuesIn(MainWindowCases),
                         CaseName<TMainWindowCase>);

namespace {

struct TBoxCase {
    const char* Name;
    int (*TakeAway)(Display*, Window);
};

const TBoxCase BoxCases[] = {{"Destroyed", XDestroyWindow}, {"Unmapped", XUnmapWindow}};

// Another X client takes the error box off the screen behind the window manager's back.
class ForeignEndOfTheErrorBox : public TTriangleTest,
                                public testing::WithParamInterface<TBoxCase> {};

} // namespace

TEST_P(ForeignEndOfTheErrorBox, CountsAsDismissed) {
    const TPoint A{100, 300}, B{100, 600}, C{400, 200};
    Press(A);
    Press(B);
    const Window Box = WaitForErrorBox();
    ASSERT_NE(Box, None);
    GetParam().TakeAway(Connection.Get(), Box);
    XSync(Connection.Get(), False);

    // The main window takes presses again: C is drawn, and its foot fails in turn against the
    // vertical side, in a box of its own.
    ASSERT_TRUE(WaitUntil([&] { return Desktop.ActiveWindow() == MainWindow; }))
        << "the main window did not take the keyboard back";
    Press(C);
    const Window Second = WaitForErrorBox();
    ASSERT_NE(Second, None) << "the press after the box was lost";
    ASSERT_TRUE(DismissErrorBox(Second));
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B).Dot(C), "after C's box");
}

INSTANTIATE_TEST_SUITE_P(, ForeignEndOfTheErrorBox, testing::ValuesIn(BoxCases),
                         CaseName<TBoxCase>);

namespace {

struct TSizeCase {
    const char* Name;
    unsigned Width, Height;
};

const TSizeCase SizeCases[] = {{"Huge", 20000, 20000}, {"Largest", 65535, 65535}};

// Another X client tells the main window that it has become far larger than any screen.
class ForeignConfigureNotify : public TTriangleTest,
                               public testing::WithParamInterface<TSizeCase> {};

} // namespace

TEST_P(ForeignConfigureNotify, LeavesTheWindowAsItIs) {
    const long PeakBefore = Program->PeakResidentKiB();
    XEvent Claim{};
    Claim.xconfigure.type = ConfigureNotify;
    Claim.xconfigure.event = MainWindow;
    Claim.xconfigure.window = MainWindow;
    Claim.xconfigure.x = Client.Left;
    Claim.xconfigure.y = Client.Top;
    Claim.xconfigure.width = static_cast<int>(GetParam().Width);
    Claim.xconfigure.height = static_cast<int>(GetParam().Height);
    XSendEvent(Connection.Get(), MainWindow, False, StructureNotifyMask, &Claim);
    XSync(Connection.Get(), False);

    // The press comes after the claim, so its dot shows that the claim has been dealt with.
    Press({300, 200});
    ExpectShown(Blank().Dot({300, 200}), "after a press");
    // A window of the claimed size would take gigabytes; one screen's worth is 5 MiB.
    constexpr long BoundKiB = 64 * 1024;
    EXPECT_LT(Program->PeakResidentKiB() - PeakBefore, BoundKiB);
    Program->Signal(SIGTERM);
    ExpectEndsWithCodeZero(WaitLimit, "SIGTERM");
}

INSTANTIATE_TEST_SUITE_P(, ForeignConfigureNotify, testing::ValuesIn(SizeCases),
                         CaseName<TSizeCase>);

namespace {

struct TButtonCase {
    const char* Name;
    unsigned Button;
};

const TButtonCase ButtonCases[] = {{"Left", Button1}, {"Middle", Button2}, {"Right", Button3}};

// Another X client sends the main window a press and a release of a button, as if the user had
// pressed it.
class ForeignButtonPress : public TTriangleTest, public testing::WithParamInterface<TButtonCase> {
protected:
    void SendButton(int Type, TPoint At) {
        XEvent Sent{};
        Sent.xbutton.type = Type;
        Sent.xbutton.window = MainWindow;
        Sent.xbutton.root = Connection.Root();
        Sent.xbutton.x = At.X;
        Sent.xbutton.y = At.Y;
        Sent.xbutton.x_root = Client.Left + At.X;
        Sent.xbutton.y_root = Client.Top + At.Y;
        Sent.xbutton.button = GetParam().Button;
        Sent.xbutton.same_screen = True;
        XSendEvent(Connection.Get(), MainWindow, True,
                   Type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &Sent);
    }
};

} // namespace

TEST_P(ForeignButtonPress, IsNotTheUsersAndDoesNotCount) {
    const TPoint SentAt{300, 200}, PressedAt{500, 400};
    SendButton(ButtonPress, SentAt);
    SendButton(ButtonRelease, SentAt);
    XSync(Connection.Get(), False);
    // The user's own press comes after the sent one: it is A, with its dot alone.
    Press(PressedAt, GetParam().Button);
    ExpectShown(Blank().Dot(PressedAt), "a press after the sent one");
}

INSTANTIATE_TEST_SUITE_P(, ForeignButtonPress, testing::ValuesIn(ButtonCases),
                         CaseName<TButtonCase>);

namespace {

// The window manager restarts while the box is open: it gives the windows back to the root
// window and frames them again, unmapping each of them on the way.
class WindowManagerRestart : public TTriangleTest {
protected:
    // Restarts openbox and waits until the new one has taken over: the old one's check window
    // gone, the root naming the new one's, and the new one answering.
    bool RestartWindowManager() {
        Display* const X = Connection.Get();
        const Atom Check = Connection.Intern("_NET_SUPPORTING_WM_CHECK");
        const Window Old = Desktop.WindowManagerCheck();
        XSelectInput(X, Old, StructureNotifyMask);
        XSelectInput(X, Connection.Root(), PropertyChangeMask);
        XSync(X, False);
        TProcess Restart({"openbox", "--restart"}, DisplayName());
        bool Gone = false, Named = false;
        WaitUntil([&] {
            XEvent Event;
            while (XCheckMaskEvent(X, StructureNotifyMask | PropertyChangeMask, &Event)) {
                if (Event.type == DestroyNotify && Event.xdestroywindow.window == Old)
                    Gone = true;
                else if (Gone && Event.type == PropertyNotify && Event.xproperty.atom == Check &&
                         Event.xproperty.state == PropertyNewValue)
                    Named = true;
            }
            return Named;
        });
        XSelectInput(X, Connection.Root(), NoEventMask);
        return Named && Restart.WaitForExit(WaitLimit) && Desktop.SyncWithWindowManager();
    }
};

} // namespace

TEST_F(WindowManagerRestart, LeavesTheErrorBoxOpen) {
    const TPoint A{100, 300}, B{100, 600}, C{400, 200};
    Press(A);
    Press(B);
    ASSERT_NE(WaitForErrorBox(), None);
    ASSERT_TRUE(RestartWindowManager()) << "no new window manager took over";

    // The box still holds the window: this press is dropped, and it is the box that Return
    // dismisses. Had the restart dismissed it, the press would be C and Return would dismiss C's
    // box, and the press after it would clear the window instead of opening a box.
    Press(C);
    const Window Box = WaitForErrorBox();
    ASSERT_NE(Box, None);
    ASSERT_TRUE(DismissErrorBox(Box));
    Press(C);
    const Window Second = WaitForErrorBox();
    ASSERT_NE(Second, None) << "the box had gone with the restart";
    ASSERT_TRUE(DismissErrorBox(Second));
    // Given back to the root window and framed again, the main window was painted anew.
    ExpectShown(Blank().Dot(C), "after C's box");
}
