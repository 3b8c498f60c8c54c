// SPDX-License-Identifier: MIT

#include "triangle_test.h"

using namespace e2e;
using forms::TPoint;

namespace {

class PressCycle : public TTriangleTest {};

// Triangles whose foot is exact without any arithmetic of ours: a horizontal or 45-degree side.
// The last one is the case that only the 80-bit formulas with ties to even get right.
const struct {
    const char* Name;
    TPoint A, B, C, F;
} Triangles[] = {
    {"foot inside AB", {100, 100}, {300, 100}, {200, 50}, {200, 100}},
    {"foot beyond B", {100, 100}, {200, 100}, {300, 40}, {300, 100}},
    {"side at 45 degrees", {400, 300}, {600, 500}, {400, 500}, {500, 400}},
    {"C on AB", {700, 200}, {900, 200}, {800, 200}, {800, 200}},
    {"foot exact to the pixel", {100, 600}, {200, 700}, {100, 601}, {100, 600}},
};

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
