// SPDX-License-Identifier: MIT

#pragma once

#include "triangle_test.h"
// After gtest, as triangle_test.h explains.
#include "cover.h"
#include "shared_desktop.h"

namespace e2e {

// A program whose cycle is tested around a finished triangle: its count at three, so that the
// next press clears.
class TFinishedTriangleTest : public TTriangleTest {
protected:
    using TTriangleTest::TTriangleTest;

    const forms::TPoint A{100, 100}, B{500, 300}, C{200, 400}, F{300, 200};

    // An area of the client in the program's pixels, in the screen's pixels of the client area.
    forms::TRect Scaled(const forms::TRect& InClient) const {
        return {InClient.Left * Scale, InClient.Top * Scale, InClient.Right * Scale,
                InClient.Bottom * Scale};
    }
    // The same in root-window coordinates.
    forms::TRect OnScreen(const forms::TRect& InClient) const {
        const forms::TRect Shown = Scaled(InClient);
        return {Client.Left + Shown.Left, Client.Top + Shown.Top, Client.Left + Shown.Right,
                Client.Top + Shown.Bottom};
    }

    // Takes away a window that stood over a smaller one, which uncovers a ring of four rectangles
    // around it, each of which the X server names in an exposure of its own; then the smaller
    // one. Each side of the ring lies over some of the figures: the red altitude left, the green
    // side above, B's dot right and below. All of it is erased, unless the desktop keeps what
    // the window showed.
    void ExpectUncoveredRingErased() {
        const forms::TRect Covered{250, 230, 520, 320}, Middle{320, 250, 480, 300};
        TPicture Expected = Blank();
        Expected.Triangle(A, B, C, F);
        if (!KeepsCoveredPixels())
            Expected.Erase(Covered);
        {
            const TCover InTheMiddle(Connection, OnScreen(Middle), forms::clBlue);
            {
                const TCover Over(Connection, OnScreen(Covered), forms::clBlue);
                ASSERT_EQ(NotOfColour(Screen.Grab(OnScreen(Covered)), forms::clBlue), "")
                    << "the covering window is not on screen";
            }
            ExpectShown(Expected, "after the ring was uncovered", Scaled(Middle));
        }
        ExpectShown(Expected, "after the middle was uncovered too");
    }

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
