// SPDX-License-Identifier: MIT

#include "finished_triangle.h"

using namespace e2e;

namespace {

// What the window system asks the program to paint again loses the figures there; the press
// count is kept.
class Repaint : public TFinishedTriangleTest {};

} // namespace

TEST_F(Repaint, UncoveringAnAreaErasesItsShapesUnlessTheDesktopKeepsThem) {
    DrawTriangle();
    ASSERT_NO_FATAL_FAILURE(CoverAndUncover(OverB));
    ExpectUncoveredTriangle(OverB, "after the cover was taken away");
    ExpectCycleGoesOn();
}

TEST_F(Repaint, UncoveringARingErasesAllOfIt) {
    DrawTriangle();
    ExpectUncoveredRingErased();
    ExpectCycleGoesOn();
}

TEST_F(Repaint, MinimisingAndRestoringErasesEveryShape) {
    DrawTriangle();
    ASSERT_NO_FATAL_FAILURE(MinimiseAndRestore());
    ExpectShown(Blank(), "after restoring");
    ExpectCycleGoesOn();
}
