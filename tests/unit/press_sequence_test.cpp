// SPDX-License-Identifier: MIT

#include "case_name.h"
#include "construction/construction_state.h"
#include "construction/math_error.h"
#include "construction/press_sequence.h"
#include "forms/memory_surface.h"
#include "same_record.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace construction;
using namespace forms;

namespace {

// Sends mouse presses to FormMouseDown and checks the global ConstructionState, the error text and
// the pixels of Window. The presses run in a cycle: A, B with the side, C with the altitude, then
// one that clears. Expected is a second surface on which a test draws what should be visible, and
// ExpectShown compares the two. Figures pile up on both, so they must be added to Expected in the
// order of the presses.
constexpr TColor Background = 0xF0F0F0;
constexpr int32_t Width = 400;
constexpr int32_t Height = 300;

class PressSequence : public testing::Test {
protected:
    // The record is global and outlives a test. FormCreate resets just PressCount, so the
    // coordinates and line values are zeroed here first.
    void SetUp() override {
        ConstructionState = {};
        FormCreate(nullptr);
    }

    // Presses and returns the error text, empty if none.
    std::string Press(int32_t X, int32_t Y, TMouseButton Button = TMouseButton::mbLeft,
                      TShiftState Shift = {}) {
        try {
            FormMouseDown(Window, nullptr, Button, Shift, X, Y);
        } catch (const EMathError& Error) {
            // The press may have drawn and counted before it failed; returning the text lets a
            // test go on to examine both.
            return Error.what();
        }
        return {};
    }

    std::string Press(TPoint P) { return Press(P.X, P.Y); }

    // What the window should show, drawn figure by figure on a surface of its own: a vertex's
    // dot; B's dot and the side from A; C's dot, the foot's and the altitude between them.
    void ExpectDot(TPoint P) {
        // ExpectLine leaves the pen coloured, so it is set back to black for each dot. The box
        // covers P - 3 to P + 2, because its right and bottom edges are exclusive.
        Expected.Canvas().Pen.Color = clBlack;
        Expected.Canvas().Brush.Color = clBlack;
        Expected.Canvas().Ellipse(P.X - 3, P.Y - 3, P.X + 3, P.Y + 3);
    }
    void ExpectSide(TPoint A, TPoint B) {
        // The dot comes before the line, which then runs over it but leaves out its own end pixel,
        // so B itself stays black.
        ExpectDot(B);
        ExpectLine(clGreen, A, B);
    }
    void ExpectAltitude(TPoint C, TPoint F) {
        ExpectDot(C);
        ExpectDot(F);
        ExpectLine(clRed, C, F);
    }
    void ExpectShown(const char* When) {
        for (int32_t Y = 0; Y < Height; ++Y)
            for (int32_t X = 0; X < Width; ++X)
                if (Window.Bitmap().Pixel(X, Y) != Expected.Bitmap().Pixel(X, Y)) {
                    ADD_FAILURE() << When << ": first difference at (" << X << ", " << Y << ")";
                    return;
                }
    }

    TMemorySurface Window{Width, Height, Background};
    TMemorySurface Expected{Width, Height, Background};

private:
    void ExpectLine(TColor Color, TPoint From, TPoint To) {
        Expected.Canvas().Pen.Color = Color;
        Expected.Canvas().MoveTo(From.X, From.Y);
        Expected.Canvas().LineTo(To.X, To.Y);
    }
};

// A pixel that must hold a colour, whatever the reference drawing says.
struct TSpot {
    TPoint At;
    TColor Color;
};

struct TTriangleCase {
    const char* Name;
    TPoint A, B, C, F;
    std::vector<TSpot> Spots;
};

// PressSequence already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class PressSequenceTriangle : public PressSequence,
                              public testing::WithParamInterface<TTriangleCase> {};

// In the first case the side paints (200, 100) green, the foot's dot turns it black, and the red
// altitude stops at row 99, so black remains.
const TTriangleCase Triangles[] = {
    {"FootBetweenAAndB",
     {100, 100},
     {300, 100},
     {200, 50},
     {200, 100},
     {{{150, 100}, clGreen}, {{200, 60}, clRed}, {{200, 100}, clBlack}, {{200, 95}, clRed}}},
    // The side stays between its vertices.
    {"FootBeyondB", {100, 100}, {200, 100}, {300, 40}, {300, 100}, {{{250, 100}, Background}}},
};

struct TPressKind {
    const char* Name;
    TMouseButton Button;
    TShiftState Shift;
};

class PressSequenceKind : public PressSequence, public testing::WithParamInterface<TPressKind> {};

const TPressKind PressKinds[] = {
    {"Right", TMouseButton::mbRight, {}},
    {"MiddleWithShiftAndCtrl",
     TMouseButton::mbMiddle,
     {TShiftStateElement::ssShift, TShiftStateElement::ssCtrl}},
    {"LeftDoubleClick",
     TMouseButton::mbLeft,
     {TShiftStateElement::ssLeft, TShiftStateElement::ssDouble}},
    {"RightDoubleClickWithAlt",
     TMouseButton::mbRight,
     {TShiftStateElement::ssAlt, TShiftStateElement::ssDouble}},
};

} // namespace

TEST_P(PressSequenceTriangle, DrawsEachVertexTheSideAndTheAltitude) {
    const TTriangleCase& Case = GetParam();
    EXPECT_EQ(Press(Case.A), "");
    ExpectDot(Case.A);
    ExpectShown("after A");
    EXPECT_EQ(ConstructionState.PressCount, 1);

    EXPECT_EQ(Press(Case.B), "");
    ExpectSide(Case.A, Case.B);
    ExpectShown("after B");
    EXPECT_EQ(ConstructionState.PressCount, 2);

    EXPECT_EQ(Press(Case.C), "");
    ExpectAltitude(Case.C, Case.F);
    ExpectShown("after C");
    EXPECT_EQ(ConstructionState.PressCount, 3);
    for (const TSpot& Spot : Case.Spots)
        EXPECT_EQ(Window.Bitmap().Pixel(Spot.At.X, Spot.At.Y), Spot.Color)
            << "(" << Spot.At.X << ", " << Spot.At.Y << ")";
}

INSTANTIATE_TEST_SUITE_P(, PressSequenceTriangle, testing::ValuesIn(Triangles),
                         CaseName<TTriangleCase>);

TEST_F(PressSequence, TheFourthPressClearsEverythingAndTheFifthIsANewA) {
    Press(100, 100);
    Press(300, 100);
    Press(200, 50);
    const TConstructionState BeforeClearing = ConstructionState;
    EXPECT_EQ(Press(250, 250), "");
    // Nothing has been drawn on Expected yet, so the window must be back to plain background.
    ExpectShown("after the clearing press");
    EXPECT_EQ(Window.RepaintCount(), 1);
    // Only the count may differ: the clearing press at (250, 250) leaves the old coordinates, line
    // and foot in the record.
    TConstructionState AfterClearing = BeforeClearing;
    AfterClearing.PressCount = 0;
    EXPECT_EQ(RecordDifferences(ConstructionState, AfterClearing), "");

    EXPECT_EQ(Press(10, 20), "");
    ExpectDot({10, 20});
    ExpectShown("after the next A");
    EXPECT_EQ(ConstructionState.X1, 10);
    EXPECT_EQ(ConstructionState.Y1, 20);
}

TEST_P(PressSequenceKind, CountsLikeAnyOther) {
    const TPressKind& Kind = GetParam();
    Press(100, 100, Kind.Button, Kind.Shift);
    Press(200, 200, Kind.Button, Kind.Shift);
    // The foot lies at 100.5 on the line y = x, and the tie goes to the even 100.
    Press(100, 101, Kind.Button, Kind.Shift);
    EXPECT_EQ(ConstructionState.PressCount, 3);
    EXPECT_EQ(ConstructionState.FootX, 100);
    EXPECT_EQ(ConstructionState.FootY, 100);
    Press(0, 0, Kind.Button, Kind.Shift);
    EXPECT_EQ(ConstructionState.PressCount, 0);
    EXPECT_EQ(Window.RepaintCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(, PressSequenceKind, testing::ValuesIn(PressKinds), CaseName<TPressKind>);

TEST_F(PressSequence, FormCreateResetsOnlyThePressCount) {
    Press(100, 100);
    Press(300, 100);
    const TConstructionState Before = ConstructionState;
    FormCreate(nullptr);
    // Two presses have stored vertices and a line, so a reset of more than the count would show.
    TConstructionState Reset = Before;
    Reset.PressCount = 0;
    EXPECT_EQ(RecordDifferences(ConstructionState, Reset), "");
}

TEST_F(PressSequence, VerticalSideFailsAndTheThirdPressFindsNoEarlierLine) {
    // An earlier triangle leaves its line and foot behind.
    Press(100, 100);
    Press(300, 200);
    Press(200, 50);
    Press(0, 0);
    const TConstructionState Earlier = ConstructionState;
    Expected.Repaint();

    EXPECT_EQ(Press(50, 50), "");
    // The error does not undo the press: the dot and the side are drawn, B is stored and the count
    // goes on to 2.
    EXPECT_EQ(Press(50, 150), "Floating point division by zero");
    ExpectDot({50, 50});
    ExpectSide({50, 50}, {50, 150});
    ExpectShown("after the vertical side");
    EXPECT_EQ(ConstructionState.PressCount, 2);
    EXPECT_EQ(ConstructionState.X2, 50);
    EXPECT_EQ(ConstructionState.Y2, 150);
    // The earlier side had slope 100 / 200 = 0.5; the zeros show that nothing of that line is left
    // for the third press.
    EXPECT_EQ(ConstructionState.SlopeAB, 0);
    EXPECT_EQ(ConstructionState.InterceptAB, 0);
    EXPECT_EQ(ConstructionState.SlopePerp, 0);

    // Taken as C, computed against no line: its error, and nothing drawn but its dot.
    EXPECT_EQ(Press(120, 80), "Floating point division by zero");
    ExpectDot({120, 80});
    ExpectShown("after C");
    EXPECT_EQ(ConstructionState.PressCount, 3);
    // Stored before the division that fails: 80 - 0 * 120 = 80. The foot would come after it, so
    // it keeps the earlier triangle's value, (160, 130).
    EXPECT_EQ(ConstructionState.InterceptPerp, 80);
    EXPECT_EQ(ConstructionState.FootX, Earlier.FootX);
    EXPECT_EQ(ConstructionState.FootY, Earlier.FootY);

    EXPECT_EQ(Press(0, 0), "");
    EXPECT_EQ(ConstructionState.PressCount, 0);

    // The next triangle computes normally.
    Press(100, 100);
    Press(200, 200);
    EXPECT_EQ(Press(100, 101), "");
    EXPECT_EQ(ConstructionState.FootX, 100);
    EXPECT_EQ(ConstructionState.FootY, 100);
}

TEST_F(PressSequence, EqualVerticesAndTopRowCIsInvalid) {
    Press(70, 40);
    // Both differences are 0, and 0 / 0 is an invalid operation, not a division by zero.
    EXPECT_EQ(Press(70, 40), "Invalid floating point operation");
    // With no line, a C on row 0 makes the dividend zero too.
    EXPECT_EQ(Press(30, 0), "Invalid floating point operation");
    EXPECT_EQ(ConstructionState.PressCount, 3);
}

TEST_F(PressSequence, PressesAtTheEdgesOfTheCoordinateRangeWrapLikeTheMachine) {
    // dx = INT32_MIN - INT32_MAX wraps to 1 and dy to -1: the line y = -x - 1, and C's foot on it
    // lies at t = -0.5, which rounds to 0.
    EXPECT_EQ(Press(INT32_MAX, INT32_MIN), "");
    EXPECT_EQ(Press(INT32_MIN, INT32_MAX), "");
    EXPECT_EQ(Press(INT32_MAX, INT32_MAX), "");
    EXPECT_EQ(ConstructionState.SlopeAB, -1);
    EXPECT_EQ(ConstructionState.InterceptAB, -1);
    EXPECT_EQ(ConstructionState.FootX, 0);
    // The line is evaluated at the rounded x, which gives -0 - 1 = -1; the exact y, -0.5, would
    // have rounded to 0.
    EXPECT_EQ(ConstructionState.FootY, -1);
    // The foot's dot spans columns -3 to 2 and rows -4 to 1, so part of it reaches this corner of
    // the surface.
    EXPECT_EQ(Window.Bitmap().Pixel(0, 0), clBlack);
}
