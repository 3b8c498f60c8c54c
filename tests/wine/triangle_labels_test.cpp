// SPDX-License-Identifier: MIT

#include "triangle_test.h"

using namespace e2e;
using forms::TPoint;

namespace {

// Triangle under Wine, whose window has no child for a label: the window itself decides that a
// press on Label5 or Label6 is the label's.
class LabelsUnderWine : public TTriangleTest {
protected:
    // The corners and the middles of Label5 (client 104..108, 32..44) and Label6 (352..356,
    // 32..44), one label and then the other, so that no two presses make a double click.
    void PressEveryLabelPoint() {
        for (const TPoint At :
             {TPoint{104, 32}, TPoint{352, 32}, TPoint{108, 32}, TPoint{356, 32}, TPoint{104, 44},
              TPoint{352, 44}, TPoint{108, 44}, TPoint{356, 44}, TPoint{106, 38}, TPoint{354, 38}})
            Press(At);
    }
};

} // namespace

TEST_F(LabelsUnderWine, PressesOnTheVisibleOnesDrawNothingAndDoNotCount) {
    // Each round of label presses comes before a press whose drawing shows that they neither drew
    // a dot nor advanced the count. A and B lie just outside the labels, left of Label5 and right
    // of Label6; C lies on the hidden Label1, which takes no press.
    const TPoint A{103, 38}, B{357, 38}, C{200, 12}, F{200, 38};
    PressEveryLabelPoint();
    Press(A);
    ExpectShown(Blank().Dot(A), "A, just left of Label5, after the label presses");
    PressEveryLabelPoint();
    Press(B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B),
                "B, just right of Label6, after the label presses");
    PressEveryLabelPoint();
    Press(C);
    ExpectShown(Blank().Triangle(A, B, C, F), "C on the hidden Label1, after the label presses");
    PressEveryLabelPoint();
    Press({600, 400});
    ExpectShown(Blank(), "the clearing press after the label presses");

    // The other two sides: just above Label5 and just below Label6.
    const TPoint NextA{106, 31}, NextB{354, 45};
    Press(NextA);
    PressEveryLabelPoint();
    Press(NextB);
    ExpectShown(Blank().Dot(NextA).Dot(NextB).Line(forms::clGreen, NextA, NextB),
                "A above Label5 and B below Label6");
}

TEST_F(LabelsUnderWine, ADoubleClickOnOneDoesNotCount) {
    const TPoint A{400, 400}, B{500, 400};
    Press(A);
    ExpectShown(Blank().Dot(A), "A");
    DoubleClick({106, 38});
    Press(B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B),
                "B after a double click on Label5");
}
