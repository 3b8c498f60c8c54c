// SPDX-License-Identifier: MIT

#include "press_cycle_cases.h"
#include "triangle_test.h"

using namespace e2e;
using forms::TPoint;

namespace {

class PressCycle : public TTriangleTest {};

const auto& Triangles = PressCycleCases;

} // namespace

TEST_F(PressCycle, ThreePressesDrawTheTriangleAndTheFourthClears) {
    // One program for all the cycles: each one starts from the clearing press of the one before.
    const TPoint Clearing{1000, 800};
    for (const auto& Case : Triangles) {
        SCOPED_TRACE(Case.Name);
        ExpectCycle(Case.A, Case.B, Case.C, Case.F, Clearing);
    }
}

TEST_F(PressCycle, RightAndMiddleButtonsCountLikeTheLeft) {
    const auto& Case = Triangles[0];
    Press(Case.A, Button3);
    ExpectShown(Blank().Dot(Case.A), "after A with the right button");
    Press(Case.B, Button2);
    Press(Case.C, Button3);
    ExpectShown(Blank().Triangle(Case.A, Case.B, Case.C, Case.F),
                "after B with the middle button and C with the right");
    Press({1000, 800}, Button2);
    ExpectShown(Blank(), "after the clearing press with the middle button");
}

TEST_F(PressCycle, BothPressesOfADoubleClickCount) {
    // A and B one by one, then a double click: its first press is C, its second clears.
    const auto& Case = Triangles[0];
    Press(Case.A);
    Press(Case.B);
    ExpectShown(Blank().Dot(Case.A).Dot(Case.B).Line(forms::clGreen, Case.A, Case.B), "after B");
    DoubleClick(Case.C);
    ExpectShown(Blank(), "after the double click");
    // Had the second press been lost, this one would clear instead of being a new A.
    Press({1000, 800});
    ExpectShown(Blank().Dot({1000, 800}), "after the next press");
}
