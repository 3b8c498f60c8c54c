// SPDX-License-Identifier: MIT

#include "triangle_test.h"

#include "png_file.h"
#include "shared_desktop.h"
#include "wait.h"

#include <X11/cursorfont.h>
#include <X11/keysym.h>
#include <algorithm>
#include <iostream>
#include <sstream>
#include <sys/wait.h>

namespace e2e {

TTriangleTest::TTriangleTest() : TTriangleTest(DisplayName(), {}) {}

TTriangleTest::TTriangleTest(const std::string& ServerName, std::vector<std::string> Extra,
                             int32_t AScale)
    : Environment(std::move(Extra)), Connection(ServerName), Scale(AScale) {}

void TTriangleTest::SetUp() {
    if (Command.empty())
        Command = ProgramCommand();
    Program = std::make_unique<TProcess>(Command, DisplayString(Connection.Get()), Environment,
                                         ClosedDescriptors);
    ASSERT_TRUE(WaitUntil([&] {
                    MainWindow = Desktop.MainWindow(Program->Id());
                    return MainWindow != None || !Program->Running();
                }) &&
                MainWindow != None)
        << "the program's window did not come up";

    const forms::TRect WholeScreen{0, 0, Screen.Width(), Screen.Height()};
    CameUpMaximised = WaitUntil(
        [&] { return Desktop.Maximised(MainWindow) && Desktop.Frame(MainWindow) == WholeScreen; });

    // Until the program paints, the client area shows whatever the screen held there before;
    // then it must show the button face from edge to edge, no label text, no figure.
    Background = ButtonFace();
    std::string Unpainted;
    ASSERT_TRUE(WaitUntil([&] {
        Client = Desktop.ClientArea(MainWindow);
        Unpainted = NotOfColour(Screen.Grab(Client), Background);
        return Unpainted.empty();
    })) << "the client area never showed the button face alone: "
        << Unpainted;
}

void TTriangleTest::TearDown() {
    if (HasFailure()) {
        if (!Program->Running())
            std::cerr << "The program had ended: " << DescribeStatus(*Program->WaitForExit({}))
                      << "\n";
        std::cerr << "The program's standard error:\n" << Program->Stderr();
    }
    Program.reset();
}

void TTriangleTest::Press(forms::TPoint At, unsigned Button) {
    Input.Click(Client.Left + At.X * Scale, Client.Top + At.Y * Scale, Button);
}

void TTriangleTest::PressScreenPixel(forms::TPoint At) {
    Input.Click(Client.Left + At.X, Client.Top + At.Y);
}

void TTriangleTest::DoubleClick(forms::TPoint At) {
    Input.DoubleClick(Client.Left + At.X * Scale, Client.Top + At.Y * Scale);
}

forms::TBitmap TTriangleTest::OnScreen(const TPicture& Expected) const {
    const forms::TBitmap& Own = Expected.Bitmap();
    if (Scale == 1)
        return Own;
    forms::TBitmap Shown(Client.Right - Client.Left, Client.Bottom - Client.Top, 0);
    for (int32_t Y = 0; Y < Shown.Height(); ++Y)
        for (int32_t X = 0; X < Shown.Width(); ++X)
            Shown.Scanline(Y)[X] = Own.Pixel(X / Scale, Y / Scale);
    return Shown;
}

void TTriangleTest::ExpectShown(const TPicture& Picture, const std::string& When,
                                const forms::TRect& Ignored) {
    ExpectShown(OnScreen(Picture), When, Ignored);
}

void TTriangleTest::ExpectShown(const forms::TBitmap& Expected, const std::string& When,
                                const forms::TRect& Ignored) {
    std::string Difference;
    if (WaitUntil([&] {
            Difference = e2e::Difference(Screen.Grab(Client), Expected, Ignored);
            return Difference.empty();
        }))
        return;
    // Both pictures beside the test binary, to be looked at.
    const auto* const Running = testing::UnitTest::GetInstance()->current_test_info();
    std::string Stem = std::string(Running->test_suite_name()) + "." + Running->name() + "." +
                       std::to_string(++FailedPictures);
    std::replace(Stem.begin(), Stem.end(), '/', '.'); // a parameterised test's name has one

    WritePng(Screen.Grab(Client), Stem + ".shown.png");
    WritePng(Expected, Stem + ".expected.png");
    ADD_FAILURE() << When << ": " << Difference << " (see " << Stem << ".*.png)";
}

TPicture TTriangleTest::Blank() const {
    return TPicture((Client.Right - Client.Left + Scale - 1) / Scale,
                    (Client.Bottom - Client.Top + Scale - 1) / Scale, Background);
}

forms::TPoint TTriangleTest::RandomPoint(std::mt19937& Random, int32_t Margin) const {
    constexpr int32_t BelowTheLabels = 45;
    const int32_t Width = (Client.Right - Client.Left) / Scale;
    const int32_t Height = (Client.Bottom - Client.Top) / Scale;
    std::uniform_int_distribution<int32_t> X(Margin, Width - 1 - Margin);
    std::uniform_int_distribution<int32_t> Y(BelowTheLabels + Margin, Height - 1 - Margin);
    return {X(Random), Y(Random)};
}

void TTriangleTest::ExpectCycle(forms::TPoint A, forms::TPoint B, forms::TPoint C, forms::TPoint F,
                                forms::TPoint Clearing) {
    TPicture Expected = Blank();
    Press(A);
    ExpectShown(Expected.Dot(A), "after A");
    Press(B);
    ExpectShown(Expected.Dot(B).Line(forms::clGreen, A, B), "after B");
    Press(C);
    ExpectShown(Blank().Triangle(A, B, C, F), "after C");
    Press(Clearing);
    ExpectShown(Blank(), "after the clearing press");
}

Window TTriangleTest::WaitForErrorBox() {
    Window Box = None;
    if (!WaitUntil([&] {
            for (const Window Candidate : Desktop.ClientWindows(Program->Id()))
                if (Candidate != MainWindow && Desktop.Viewable(Candidate))
                    Box = Candidate;
            return Box != None && (KeysReachTheProgramsFocus() || Desktop.ActiveWindow() == Box);
        }))
        ADD_FAILURE() << (Box == None ? "no error box came up"
                                      : "the error box did not take the keyboard");
    return Box;
}

Window TTriangleTest::OpenErrorBox() {
    Press({100, 300});
    Press({100, 600});
    return WaitForErrorBox();
}

bool TTriangleTest::DismissErrorBox(Window Box) {
    // The window manager holds a click on a window back until it has acted on it (click to
    // focus); a key sent before then would reach the box ahead of the click.
    if (!Desktop.SyncWithWindowManager())
        return false;
    // That click may have given the main window the keyboard, until the program hands it back
    // to its box: unless the program passes it on to the box, a key sent meanwhile goes to the
    // blocked main window and is lost (seen on a loaded machine). The server says where keys go
    // now.
    if (!WaitUntil([&] {
            const Window Focus = Desktop.KeyboardFocus();
            return Focus == Box || (KeysReachTheProgramsFocus() && Focus == MainWindow);
        }))
        return false;
    Input.PressKey(XK_Return);
    // A press sent before the main window has the keyboard back can be lost (seen in the storm).
    return WaitUntilGone(Box) && WaitUntil([&] { return Desktop.ActiveWindow() == MainWindow; });
}

bool TTriangleTest::WaitUntilGone(Window Gone) {
    return WaitUntil([&] { return !Desktop.Viewable(Gone); });
}

void TTriangleTest::MinimiseAndRestore() {
    const forms::TRect Before = Client;
    Desktop.RequestMinimise(MainWindow);
    ASSERT_TRUE(WaitUntilGone(MainWindow)) << "the window was not minimised";
    // Once the program has answered, it has handled what came before: the minimising too.
    if (TellsOfMinimisingLate()) {
        ASSERT_TRUE(Desktop.SyncWithProgram(MainWindow)) << "the program did not answer";
    }

    Desktop.RequestActivate(MainWindow);
    ASSERT_TRUE(WaitUntil([&] {
        return Desktop.Viewable(MainWindow) && Desktop.ActiveWindow() == MainWindow;
    })) << "the window did not come back";
    EXPECT_TRUE(WaitUntil([&] { return Desktop.ClientArea(MainWindow) == Before; }))
        << "the window came back at " << Describe(Desktop.ClientArea(MainWindow)) << " instead of "
        << Describe(Before);
    EXPECT_TRUE(Desktop.Maximised(MainWindow));
}

void TTriangleTest::ExpectEndsWithCodeZero(std::chrono::milliseconds Limit,
                                           const std::string& What) {
    const auto Ended = Program->WaitForExit(Limit);
    ASSERT_TRUE(Ended) << "the program still runs after " << What;
    EXPECT_TRUE(WIFEXITED(*Ended) && WEXITSTATUS(*Ended) == 0) << DescribeStatus(*Ended);
}

TCursorImage TTriangleTest::StandardCursorImage(unsigned Shape) {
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

void TTriangleTest::ExpectHandPointer() {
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

std::string Describe(const forms::TRect& Area) {
    std::ostringstream Text;
    Text << "(" << Area.Left << ", " << Area.Top << ") " << Area.Right - Area.Left << " x "
         << Area.Bottom - Area.Top;
    return Text.str();
}

} // namespace e2e
