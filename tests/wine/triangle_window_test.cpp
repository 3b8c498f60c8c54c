// SPDX-License-Identifier: MIT

#include "finished_triangle.h"
// After gtest, as triangle_test.h explains.
#include "cover.h"
#include "icon_pictures.h"
#include "wait.h"

#include <set>

using namespace e2e;

namespace {

// Triangle's window under Wine: what the system asks it to paint again loses the figures there,
// the press count is kept, and closing it ends the program.
class WindowUnderWine : public TFinishedTriangleTest {};

} // namespace

// Wine keeps what each window shows and puts it back itself where another window uncovers it, as
// Windows does with desktop composition: Triangle is asked for no repaint, and its figures stay.
TEST_F(WindowUnderWine, AnAreaUncoveredByAnotherWindowShowsItsFiguresAgain) {
    DrawTriangle();
    const forms::TRect Covered{Client.Left + 250, Client.Top + 230, Client.Left + 520,
                               Client.Top + 320};
    {
        const TCover Cover(Connection, Covered, forms::clBlue);
        ASSERT_EQ(NotOfColour(Screen.Grab(Covered), forms::clBlue), "")
            << "the covering window is not on screen";
    }
    ExpectShown(Blank().Triangle(A, B, C, F), "after the cover was taken away");
    ExpectCycleGoesOn();
}

TEST_F(WindowUnderWine, MinimisingAndRestoringErasesEveryShape) {
    DrawTriangle();
    const forms::TRect Before = Client;
    Desktop.RequestMinimise(MainWindow);
    ASSERT_TRUE(WaitUntilGone(MainWindow)) << "the window was not minimised";
    // Wine reads the window's state as it handles the change, which may be a while after the window
    // went: brought back before then, the window would never have been minimised for the program.
    ASSERT_TRUE(Desktop.SyncWithProgram(MainWindow)) << "the program did not answer";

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

// Restored from maximised, the window is smaller: the figures go, and the cycle goes on in it.
TEST_F(WindowUnderWine, RestoringFromMaximisedErasesEveryShape) {
    DrawTriangle();
    const forms::TRect Maximised = Client;
    Desktop.RequestRestore(MainWindow);
    ASSERT_TRUE(WaitUntil([&] {
        Client = Desktop.ClientArea(MainWindow);
        return !Desktop.Maximised(MainWindow) &&
               Client.Right - Client.Left < Maximised.Right - Maximised.Left;
    })) << "the window was not restored: it stands at "
        << Describe(Desktop.ClientArea(MainWindow));
    ExpectShown(Blank(), "after the restore");
    ExpectCycleGoesOn();
}

// The icon in the title bar and on the taskbar is the program's own, which the shell shows for
// its file.
TEST_F(WindowUnderWine, ShowsTheProgramsOwnIcon) {
    const auto Own = OwnIcon();
    std::set<int32_t> Sizes;
    for (const TArgbImage& Picture : Desktop.Icon(MainWindow)) {
        Sizes.insert(Picture.Width);
        const auto Same = Own.find(Picture.Width);
        if (Same == Own.end())
            ADD_FAILURE() << "a picture of " << Picture.Width << " pixels, a size ours has not";
        else
            EXPECT_EQ(PictureDifference(Picture, Same->second), "");
    }
    EXPECT_EQ(Sizes, (std::set<int32_t>{16, 32})) << "not the title bar's and the taskbar's sizes";
}

TEST_F(WindowUnderWine, ClosingInTheMiddleOfACycleEndsItWithExitCodeZero) {
    Press(A);
    Press(B);
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B), "after B");
    Desktop.RequestClose(MainWindow);
    ExpectEndsWithCodeZero(WaitLimit, "the close request");
}
