// SPDX-License-Identifier: MIT

#include "labels.h"
#include "shared_desktop.h"

using namespace e2e;
using forms::TPoint;

Labels::Labels() : TTriangleTest(DisplayName(), GetParam().Environment, GetParam().Scale) {}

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
    const TLabelCycle& Case = GetParam().Cycle;
    const TPoint A = Case.A.At, B = Case.B.At, NextA = Case.NextA.At, NextB = Case.NextB.At;
    PressEveryLabelPoint();
    PressNextToLabel(Case.A);
    ExpectShown(Blank().Dot(A), "A next to a label, after the label presses");
    PressEveryLabelPoint();
    PressNextToLabel(Case.B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B),
                "B next to a label, after the label presses");
    PressEveryLabelPoint();
    Press(Case.C);
    ExpectShown(Blank().Triangle(A, B, Case.C, Case.F), "C after the label presses");
    PressEveryLabelPoint();
    Press({600, 400});
    ExpectShown(Blank(), "the clearing press after the label presses");

    PressNextToLabel(Case.NextA);
    PressEveryLabelPoint();
    PressNextToLabel(Case.NextB);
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
