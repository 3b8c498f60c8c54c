// SPDX-License-Identifier: MIT

#include "labels.h"
#include "shared_desktop.h"
#include "wait.h"

using namespace e2e;
using forms::TPoint;

namespace {

const TLabelCase& Case(const TLabelRun& Run) {
    return std::get<TLabelCase>(Run);
}

} // namespace

Labels::Labels()
    : TTriangleTest(DisplayName(), Case(GetParam()).Environment, Case(GetParam()).Scale) {}

void Labels::SetUp() {
    ASSERT_NO_FATAL_FAILURE(TTriangleTest::SetUp());
    switch (std::get<TWindowChangeCase>(GetParam()).Change) {
    case TWindowChange::Nothing:
        break;
    case TWindowChange::ErrorBoxes:
        ASSERT_NO_FATAL_FAILURE(ShowAndCloseErrorBoxes());
        break;
    case TWindowChange::MinimiseAndRestore:
        ASSERT_NO_FATAL_FAILURE(MinimiseAndRestore());
        break;
    case TWindowChange::FullScreenAndBack:
        ASSERT_NO_FATAL_FAILURE(FullScreenAndBack());
        break;
    }
    // Until the window shows in full, a press may miss it: the window manager lets a window that
    // comes back from minimised grow from its icon.
    ExpectShown(Blank(), std::string(std::get<TWindowChangeCase>(GetParam()).Name) +
                             ", with the count at zero");
}

// Every press within the program's pixels at scale two too.
void Labels::ShowAndCloseErrorBoxes() {
    Press({300, 100});
    // A vertical side opens the box at B, and C, whose foot fails in turn, opens it again.
    for (const TPoint At : {TPoint{300, 400}, TPoint{500, 250}}) {
        Press(At);
        const Window Box = WaitForErrorBox();
        ASSERT_NE(Box, None);
        ASSERT_TRUE(DismissErrorBox(Box)) << "Return did not close the box";
    }
    Press({500, 450});
}

// Its size changed without leaving the maximised state: restored, the window is moved to its
// bounds for a while, and a move that comes once it is maximised again can restore it again.
void Labels::FullScreenAndBack() {
    const forms::TRect Maximised = Client;
    const forms::TRect WholeScreen{0, 0, Screen.Width(), Screen.Height()};
    Desktop.RequestFullScreen(MainWindow, true);
    ASSERT_TRUE(WaitUntil([&] { return Desktop.ClientArea(MainWindow) == WholeScreen; }))
        << "the window does not fill the screen: it stands at "
        << Describe(Desktop.ClientArea(MainWindow));
    // Once the program has answered, it has seen its window take the whole screen.
    ASSERT_TRUE(Desktop.SyncWithProgram(MainWindow)) << "the program did not answer";
    Desktop.RequestFullScreen(MainWindow, false);
    ASSERT_TRUE(WaitUntil([&] {
        return Desktop.ClientArea(MainWindow) == Maximised && Desktop.Maximised(MainWindow);
    })) << "the window did not come back maximised: it stands at "
        << Describe(Desktop.ClientArea(MainWindow));
}

void Labels::PressEveryLabelPoint() {
    for (const TPoint At : LabelPoints)
        for (int32_t Y = 0; Y < Scale; ++Y)
            for (int32_t X = 0; X < Scale; ++X)
                PressScreenPixel({At.X * Scale + X, At.Y * Scale + Y});
}

void Labels::PressNextToLabel(const TNextToLabel& Point) {
    const auto Near = [this](int32_t Pixel, int32_t Way) {
        return Pixel * Scale + (Way > 0 ? Scale - 1 : 0);
    };
    PressScreenPixel({Near(Point.At.X, Point.Towards.X), Near(Point.At.Y, Point.Towards.Y)});
}

TEST_P(Labels, PressesOnThemDrawNothingAndDoNotCount) {
    // Each round of label presses comes before a press whose drawing shows that they neither drew
    // a dot nor advanced the count.
    const TLabelCycle& Cycle = Case(GetParam()).Cycle;
    const TPoint A = Cycle.A.At, B = Cycle.B.At, NextA = Cycle.NextA.At, NextB = Cycle.NextB.At;
    PressEveryLabelPoint();
    PressNextToLabel(Cycle.A);
    ExpectShown(Blank().Dot(A), "A next to a label, after the label presses");
    PressEveryLabelPoint();
    PressNextToLabel(Cycle.B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B),
                "B next to a label, after the label presses");
    PressEveryLabelPoint();
    Press(Cycle.C);
    ExpectShown(Blank().Triangle(A, B, Cycle.C, Cycle.F), "C after the label presses");
    PressEveryLabelPoint();
    Press({600, 400});
    ExpectShown(Blank(), "the clearing press after the label presses");

    PressNextToLabel(Cycle.NextA);
    PressEveryLabelPoint();
    PressNextToLabel(Cycle.NextB);
    ExpectShown(Blank().Dot(NextA).Dot(NextB).Line(forms::clGreen, NextA, NextB),
                "the next A and B at the labels' other sides");
}

TEST_P(Labels, ADoubleClickOnOneDoesNotCount) {
    // Both presses go to the label; the press that follows at once elsewhere is one press, B.
    const TPoint A{400, 400}, B{500, 400};
    Press(A);
    ExpectShown(Blank().Dot(A), "A");
    DoubleClick({106, 38});
    Press(B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B),
                "B after a double click on Label5");
}
