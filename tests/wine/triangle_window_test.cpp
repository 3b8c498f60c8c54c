// SPDX-License-Identifier: MIT

#include "finished_triangle.h"
// After gtest, as triangle_test.h explains.
#include "icon_pictures.h"
#include "wait.h"

#include <set>

using namespace e2e;

namespace {

// Triangle's window under Wine, besides the repaints that both suites check: a change of size
// loses the figures and keeps the press count, the icon is ours, and closing it ends the
// program.
class WindowUnderWine : public TFinishedTriangleTest {};

} // namespace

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
