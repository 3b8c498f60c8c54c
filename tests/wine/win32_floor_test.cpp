// SPDX-License-Identifier: MIT

// The harness's own tests, on the Win32 floor under Wine: that a Windows program's window is
// found, comes up maximised and painted, takes presses through XTest, shows what it draws at the
// pressed pixels, and ends through the window manager.
#include "wine_test.h"
// After gtest, as triangle_test.h explains.
#include "cover.h"
#include "shared_desktop.h"
#include "wait.h"

#include <algorithm>
#include <sstream>
#include <vector>

using namespace e2e;
using forms::TPoint;

namespace {

class Win32Floor : public TWineTest {
protected:
    Win32Floor() : TWineTest(FloorPath()) {}

    // Waits until the client area shows the dots at Dots and nothing else: each pressed pixel
    // black, no black outside the 6 x 6 pixels of Triangle's dot around it, the button face
    // everywhere else. The floor draws through Wine's GDI, whose disc is not our canvas's.
    void ExpectDots(const std::vector<TPoint>& Dots, const std::string& When) {
        std::string Difference;
        if (!WaitUntil([&] {
                Difference = DotsDifference(Screen.Grab(Client), Dots);
                return Difference.empty();
            }))
            ADD_FAILURE() << When << ": " << Difference;
    }

private:
    std::string DotsDifference(const forms::TBitmap& Shown, const std::vector<TPoint>& Dots) const {
        const auto InADot = [&](int32_t X, int32_t Y) {
            return std::any_of(Dots.begin(), Dots.end(), [&](const TPoint& Dot) {
                return X >= Dot.X - 3 && X < Dot.X + 3 && Y >= Dot.Y - 3 && Y < Dot.Y + 3;
            });
        };
        std::ostringstream Text;
        for (const TPoint& Dot : Dots)
            if (Shown.Pixel(Dot.X, Dot.Y) != forms::clBlack)
                Text << "no dot at the pressed pixel (" << Dot.X << ", " << Dot.Y << "); ";
        for (int32_t Y = 0; Y < Shown.Height(); ++Y)
            for (int32_t X = 0; X < Shown.Width(); ++X) {
                const forms::TColor Pixel = Shown.Pixel(X, Y);
                if (Pixel != Background && (Pixel != forms::clBlack || !InADot(X, Y))) {
                    Text << "(" << X << ", " << Y << ") shows " << std::hex << Pixel;
                    return Text.str();
                }
            }
        return Text.str();
    }
};

TEST_F(Win32Floor, OpensMaximisedOnTheSystemsButtonFace) {
    EXPECT_TRUE(CameUpMaximised) << "the window stands at " << Describe(Desktop.Frame(MainWindow));
    EXPECT_EQ(NotOfColour(Screen.Grab(Client), ButtonFace()), "");
}

struct TButtonCase {
    const char* Name;
    unsigned Button;
};

class Win32FloorButton : public Win32Floor, public testing::WithParamInterface<TButtonCase> {};

TEST_P(Win32FloorButton, APressDrawsADotAtThePressedPixel) {
    const TPoint At{300, 200};
    Press(At, GetParam().Button);
    ExpectDots({At}, "after the press");
}

INSTANTIATE_TEST_SUITE_P(EachButton, Win32FloorButton,
                         testing::Values(TButtonCase{"Left", Button1},
                                         TButtonCase{"Middle", Button2},
                                         TButtonCase{"Right", Button3}),
                         CaseName<TButtonCase>);

TEST_F(Win32Floor, TheFourthPressClearsAndTheFifthDrawsAgain) {
    const TPoint A{100, 100}, B{400, 150}, C{250, 500}, D{700, 300}, E{50, 60};
    Press(A);
    Press(B);
    Press(C);
    ExpectDots({A, B, C}, "after three presses");
    Press(D);
    ExpectDots({}, "after the fourth press");
    Press(E);
    ExpectDots({E}, "after the fifth press");
}

TEST_F(Win32Floor, ADoubleClickIsTwoPresses) {
    const TPoint A{200, 200}, B{500, 400}, C{600, 100};
    DoubleClick(A);
    ExpectDots({A}, "after the double click");
    Press(B);
    ExpectDots({A, B}, "after the third press");
    // The fourth press, if the double click counted twice.
    Press(C);
    ExpectDots({}, "after the fourth press");
}

// Wine keeps what each window shows and puts it back itself where another window uncovers it,
// as a compositing desktop does: the program is asked for no repaint, and the dots stay.
TEST_F(Win32Floor, AnAreaUncoveredByAnotherWindowShowsItsDotsAgain) {
    const TPoint A{150, 150}, B{600, 400};
    Press(A);
    Press(B);
    ExpectDots({A, B}, "before the cover");
    {
        const forms::TRect Over{Client.Left + 100, Client.Top + 100, Client.Left + 300,
                                Client.Top + 300};
        const TCover Cover(Connection, Over, forms::clRed);
        EXPECT_EQ(NotOfColour(Screen.Grab(Over), forms::clRed), "") << "the cover is not on top";
    }
    ExpectDots({A, B}, "after the cover went");
    // The window still takes presses: the third, then the clearing one.
    Press({400, 300});
    Press({420, 320});
    ExpectDots({}, "after the fourth press");
}

TEST_F(Win32Floor, ClosingThroughTheWindowManagerEndsItWithExitCodeZero) {
    Press({100, 100});
    ExpectDots({{100, 100}}, "after the press");
    Desktop.RequestClose(MainWindow);
    ExpectEndsWithCodeZero(WaitLimit, "the close request");
}

} // namespace
