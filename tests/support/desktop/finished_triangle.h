// SPDX-License-Identifier: MIT

#pragma once

#include "triangle_test.h"

namespace e2e {

// A program whose cycle is tested around a finished triangle: its count at three, so that the
// next press clears.
class TFinishedTriangleTest : public TTriangleTest {
protected:
    const forms::TPoint A{100, 100}, B{500, 300}, C{200, 400}, F{300, 200};

    void DrawTriangle() {
        Press(A);
        Press(B);
        Press(C);
        ExpectShown(Blank().Triangle(A, B, C, F), "after C");
    }

    // The cycle goes on where it was: the clearing press, then a new A.
    void ExpectCycleGoesOn() {
        Press({450, 350});
        ExpectShown(Blank(), "after the clearing press");
        Press(A);
        ExpectShown(Blank().Dot(A), "the next cycle's A");
    }
};

} // namespace e2e
