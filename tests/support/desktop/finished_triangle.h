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

    // Over B and its end of the green side, and over part of the red altitude; not over A, C or F.
    const forms::TRect OverB{250, 230, 520, 320};

    // Puts another window over Area and takes it away again, once it is on screen.
    void CoverAndUncover(const forms::TRect& Area) {
        const TCover Cover(Connection, OnScreen(Area), forms::clBlue);
        ASSERT_EQ(NotOfColour(Screen.Grab(OnScreen(Area)), forms::clBlue), "")
            << "the covering window is not on screen";
    }

    // Expects the triangle once Uncovered has been covered and shown again: erased there, unless
    // the desktop keeps what the window showed, puts it back itself and asks for no repaint.
    void ExpectUncoveredTriangle(const forms::TRect& Uncovered, const std::string& When,
                                 const forms::TRect& Ignored = {}) {
        TPicture Expected = Blank();
        Expected.Triangle(A, B, C, F);
        if (!KeepsCoveredPixels())
            Expected.Erase(Uncovered);
        ExpectShown(Expected, When, Ignored);
    }

    // Takes away a window that stood over a smaller one, which uncovers a ring of four rectangles
    // around it, each of which the X server names in an exposure of its own; then the smaller
    // one. Each side of the ring lies over some of the figures: the red altitude left, the green
    // side above, B's dot right and below. All of it is erased, unless the desktop keeps what
    // the window showed.
    void ExpectUncoveredRingErased() {
        const forms::TRect Middle{320, 250, 480, 300};
        {
            const TCover InTheMiddle(Connection, OnScreen(Middle), forms::clBlue);
            ASSERT_NO_FATAL_FAILURE(CoverAndUncover(OverB));
            ExpectUncoveredTriangle(OverB, "after the ring was uncovered", Scaled(Middle));
        }
        ExpectUncoveredTriangle(OverB, "after the middle was uncovered too");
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
