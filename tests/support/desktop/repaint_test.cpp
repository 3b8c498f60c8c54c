// SPDX-License-Identifier: MIT

#include "finished_triangle.h"
#include "wait.h"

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
    const forms::TRect Before = Client;
    Desktop.RequestMinimise(MainWindow);
    ASSERT_TRUE(WaitUntilGone(MainWindow)) << "the window was not minimised";
    // Once the program has answered, it has handled what came before: the minimising too.
    if (TellsOfMinimisingLate()) {
        ASSERT_TRUE(Desktop.SyncWithProgram(MainWindow)) << "the program did not answer";
    }

    Desktop.RequestActivate(MainWindow);
    ASSERT_TRUE(WaitUntil([&] {
        return Desktop.Viewable(MainWindow) && Desktop.ActiveWindow() == MainWindow;
    })) << "the window did not come back";
    EXPECT_TRUE(WaitUntil([&] { return Desktop.ClientArea(MainWindow) == Before; }))
        << "the window came back at " << Describe(Desktop.ClientArea(MainWindow)) << " instead of "
        << Describe(Before);
    EXPECT_TRUE(Desktop.Maximised(MainWindow));
    ExpectShown(Blank(), "after restoring");
    ExpectCycleGoesOn();
}
