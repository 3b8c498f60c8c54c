// SPDX-License-Identifier: MIT

#include "wine_test.h"
// After gtest, as triangle_test.h explains.
#include "wait.h"

#include <algorithm>

using namespace e2e;
using forms::TPoint;

namespace {

forms::TRect InClientArea(const forms::TRect& OnScreen, const forms::TRect& Client) {
    return {OnScreen.Left - Client.Left, OnScreen.Top - Client.Top, OnScreen.Right - Client.Left,
            OnScreen.Bottom - Client.Top};
}

bool IsRed(forms::TColor Pixel) {
    return (Pixel >> 16 & 0xFF) >= 0xC0 && (Pixel >> 8 & 0xFF) < 0x60 && (Pixel & 0xFF) < 0x60;
}

bool IsDark(forms::TColor Pixel) {
    return (Pixel >> 16 & 0xFF) < 0x40 && (Pixel >> 8 & 0xFF) < 0x40 && (Pixel & 0xFF) < 0x40;
}

// Whether an error box's client area shows all of its parts, each of which Wine may put on
// screen apart from the others: the background, the critical icon (red), the text beside it and
// the button below it (dark).
bool ShowsAllItsParts(const forms::TBitmap& Box, forms::TColor Background) {
    if (Box.Width() == 0 || Box.Pixel(0, 0) != Background)
        return false;
    forms::TRect Icon{Box.Width(), Box.Height(), 0, 0};
    for (int32_t Y = 0; Y < Box.Height(); ++Y)
        for (int32_t X = 0; X < Box.Width(); ++X)
            if (IsRed(Box.Pixel(X, Y)))
                Icon = {std::min(Icon.Left, X), std::min(Icon.Top, Y), std::max(Icon.Right, X + 1),
                        std::max(Icon.Bottom, Y + 1)};
    bool Text = false, Button = false;
    for (int32_t Y = 0; Y < Box.Height(); ++Y)
        for (int32_t X = 0; X < Box.Width(); ++X)
            if (IsDark(Box.Pixel(X, Y))) {
                Text = Text || (X >= Icon.Right && Y >= Icon.Top && Y < Icon.Bottom);
                Button = Button || Y >= Icon.Bottom;
            }
    return Icon.Right > Icon.Left && Text && Button;
}

bool Inside(const forms::TRect& Area, TPoint At) {
    return At.X >= Area.Left && At.X < Area.Right && At.Y >= Area.Top && At.Y < Area.Bottom;
}

class ErrorBoxUnderWine : public TTriangleTest {
protected:
    // Waits for the box and checks that it is a dialog of the main window with the title as its
    // caption; its client area on screen, empty after a failure.
    forms::TRect ExpectErrorBox(Window& Box) {
        Box = WaitForErrorBox();
        if (Box == None)
            return {};
        EXPECT_EQ(Desktop.TransientFor(Box), MainWindow);
        // The executable is triangle.exe.
        EXPECT_EQ(Desktop.Title(Box), "triangle");
        const auto Type = Desktop.AtomNames(Box, "_NET_WM_WINDOW_TYPE");
        EXPECT_NE(std::find(Type.begin(), Type.end(), "_NET_WM_WINDOW_TYPE_DIALOG"), Type.end());
        return Desktop.ClientArea(Box);
    }

    // The client area of the system's own error box with Triangle's caption and its text, as the
    // probe brings it up before the program starts, on the desktop alone, once all its parts
    // show; empty after a failure.
    static void SetUpTestSuite() {
        const TXConnection Connection(DisplayName());
        const TScreen Screen(Connection);
        const TDesktop Desktop(Connection);
        std::vector<std::string> Command = WineCommand(MessageBoxProbePath());
        Command.insert(Command.end(), {"triangle", "Floating point division by zero."});
        const TProcess Probe(Command, DisplayName());
        EXPECT_TRUE(WaitUntil([&] {
            const Window Box = Desktop.MainWindow(Probe.Id());
            if (Box == None)
                return false;
            SystemBox = Screen.Grab(Desktop.ClientArea(Box));
            return ShowsAllItsParts(SystemBox, ButtonFace());
        })) << "the probe's box did not come up";
    }

    static inline forms::TBitmap SystemBox{0, 0, 0};

    void Dismiss(Window Box) {
        EXPECT_TRUE(DismissErrorBox(Box)) << "Return did not close the box";
    }
};

} // namespace

TEST_F(ErrorBoxUnderWine, AVerticalSideIsReportedAndTheCycleGoesOn) {
    const TPoint A{100, 300}, B{100, 600}, Dropped{1000, 300}, C{400, 200};
    Press(A);
    Press(B);
    Window Box = None;
    const forms::TRect BoxClient = ExpectErrorBox(Box);
    ASSERT_NE(Box, None);
    // The text with its full stop, the critical icon and one OK button, as the system shows them.
    std::string Unlike;
    EXPECT_TRUE(WaitUntil([&] {
        Unlike = Difference(Screen.Grab(BoxClient), SystemBox);
        return Unlike.empty();
    })) << "the box is not the system's error box: "
        << Unlike;
    // What the failed press drew before the failure stays; the box's frame is left out.
    const forms::TRect BoxArea = InClientArea(Desktop.Frame(Box), Client);
    TPicture Expected = Blank();
    Expected.Dot(A).Dot(B).Line(forms::clGreen, A, B);
    ExpectShown(Expected, "with the box up", BoxArea);

    // A press on the main window while the box is up reaches nothing: once Return, sent after
    // it, has closed the box, it has been handled, and it drew no dot.
    ASSERT_FALSE(Inside(BoxArea, Dropped)) << "the box covers the point to press";
    Press(Dropped);
    Dismiss(Box);
    ExpectShown(Expected, "after the box was dismissed");

    // Nor did it count: the next press is C, whose foot fails in turn.
    Press(C);
    ExpectErrorBox(Box);
    ASSERT_NE(Box, None) << "the press after the box was not taken as C";
    ExpectShown(Expected.Dot(C), "C with the second box up",
                InClientArea(Desktop.Frame(Box), Client));
    Dismiss(Box);

    Press({1000, 800});
    ExpectShown(Blank(), "after the clearing press");
    Press(A);
    ExpectShown(Blank().Dot(A), "the next cycle's A");
}
