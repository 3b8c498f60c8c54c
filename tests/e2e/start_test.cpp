// SPDX-License-Identifier: MIT

#include "triangle_test.h"
#include "wait.h"

#include <X11/cursorfont.h>
#include <sstream>

using namespace e2e;

namespace {

class StartState : public TTriangleTest {
protected:
    // The image the server shows for a cursor-font shape, as it would for any program using it:
    // the pointer is put over a small window of ours that uses that cursor.
    TCursorImage StandardCursorImage(unsigned Shape) {
        Display* const X = Connection.Get();
        XSetWindowAttributes Attributes{};
        Attributes.override_redirect = True; // no frame, no placement: just the window
        Attributes.cursor = XCreateFontCursor(X, Shape);
        const Window Probe =
            XCreateWindow(X, Connection.Root(), 0, 0, 16, 16, 0, CopyFromParent, InputOutput,
                          CopyFromParent, CWOverrideRedirect | CWCursor, &Attributes);
        XMapRaised(X, Probe);
        Input.MoveTo(8, 8);
        TCursorImage Image = Screen.Cursor();
        XDestroyWindow(X, Probe);
        XFreeCursor(X, Attributes.cursor);
        XSync(X, False);
        return Image;
    }
};

std::string Joined(const std::vector<std::string>& Names) {
    std::ostringstream Text;
    for (const auto& Name : Names)
        Text << Name << ' ';
    return Text.str();
}

} // namespace

TEST_F(StartState, OpensMaximisedAndTitledTriangle) {
    EXPECT_EQ(Desktop.Title(MainWindow), "Triangle");
    EXPECT_TRUE(CameUpMaximised) << "_NET_WM_STATE: "
                                 << Joined(Desktop.AtomNames(MainWindow, "_NET_WM_STATE"))
                                 << "; frame " << Describe(Desktop.Frame(MainWindow))
                                 << " on a screen of " << Screen.Width() << " x "
                                 << Screen.Height();
}

TEST_F(StartState, ShowsTheHandPointerOverTheWholeClientArea) {
    const TCursorImage Hand = StandardCursorImage(XC_hand2);
    const forms::TPoint Middle{(Client.Right - Client.Left) / 2, (Client.Bottom - Client.Top) / 2};
    Input.MoveTo(Client.Left + Middle.X, Client.Top + Middle.Y);
    ASSERT_TRUE(WaitUntil([&] { return Screen.Cursor() == Hand; }))
        << "the pointer over the client area is not the hand";

    // Over the labels too. Whatever the program does with the pointer's moves over them is done
    // by the time it has drawn the dot of a later press; every image shown until then must be
    // the hand's.
    Screen.WatchCursor();
    const unsigned long HandSerial = Screen.CursorSerial();
    for (const forms::TPoint OnLabel : {forms::TPoint{106, 38}, forms::TPoint{354, 38}})
        Input.MoveTo(Client.Left + OnLabel.X, Client.Top + OnLabel.Y);
    Press(Middle);
    ExpectShown(Blank().Dot(Middle), "the press after the pointer crossed the labels");
    for (const unsigned long Shown : Screen.CursorsShown())
        EXPECT_EQ(Shown, HandSerial) << "another pointer image was shown over a label";
    EXPECT_EQ(Screen.Cursor(), Hand);
}
