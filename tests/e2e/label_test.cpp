#include "triangle_test.h"

using namespace e2e;
using forms::TPoint;

namespace {

class Labels : public TTriangleTest {
protected:
    // Corners and middles of Label5 (client 104..108, 32..44) and Label6 (352..356, 32..44),
    // one label and then the other, so that no two presses make a double click.
    void PressEveryLabelPoint() {
        for (const TPoint At :
             {TPoint{104, 32}, TPoint{352, 32}, TPoint{108, 32}, TPoint{356, 32}, TPoint{104, 44},
              TPoint{352, 44}, TPoint{108, 44}, TPoint{356, 44}, TPoint{106, 38}, TPoint{354, 38}})
            Press(At);
    }
};

} // namespace

TEST_F(Labels, PressesOnThemDrawNothingAndDoNotCount) {
    // Each label press comes before a press whose drawing shows that it neither drew a dot nor
    // advanced the count. The presses that count lie just outside the labels.
    const TPoint A{109, 38}, B{351, 38}, C{230, 200}, F{230, 38};
    PressEveryLabelPoint();
    Press(A);
    ExpectShown(Blank().Dot(A), "A, just right of Label5, after the label presses");
    PressEveryLabelPoint();
    Press(B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B),
                "B, just left of Label6, after the label presses");
    PressEveryLabelPoint();
    Press(C);
    ExpectShown(Blank().Triangle(A, B, C, F), "C after the label presses");
    PressEveryLabelPoint();
    Press({600, 600});
    ExpectShown(Blank(), "the clearing press after the label presses");

    // The other two sides: just above and left of Label5, just below and right of Label6.
    const TPoint NextA{103, 31}, NextB{357, 45};
    Press(NextA);
    PressEveryLabelPoint();
    Press(NextB);
    ExpectShown(Blank().Dot(NextA).Dot(NextB).Line(forms::clGreen, NextA, NextB),
                "A and B at the labels' outer corners");
}

TEST_F(Labels, ADoubleClickOnOneDoesNotCount) {
    // Both presses go to the label; the press that follows at once elsewhere is one press, B.
    const TPoint A{600, 600}, B{700, 600};
    Press(A);
    ExpectShown(Blank().Dot(A), "A");
    DoubleClick({106, 38});
    Press(B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B),
                "B after a double click on Label5");
}
