// SPDX-License-Identifier: MIT

#include "triangle_test.h"
// After gtest, as triangle_test.h explains.
#include "shared_desktop.h"
#include "wait.h"

#include <algorithm>
#include <optional>

using namespace e2e;
using forms::TPoint;

namespace {

// The program's file is triangle (triangle.exe on Windows), and the title is its name.
const std::string Title = "triangle";
const std::string VerticalSideText = "Floating point division by zero.";

bool Has(const std::vector<std::string>& Names, const char* Name) {
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

bool Inside(const forms::TRect& Area, TPoint At) {
    return At.X >= Area.Left && At.X < Area.Right && At.Y >= Area.Top && At.Y < Area.Bottom;
}

class ErrorBox : public TTriangleTest {
protected:
    // Where the system draws the program's error box, the one it shows for the same caption and
    // text, taken before the program starts.
    static void SetUpTestSuite() {
        try {
            SystemBox = SystemErrorBox(Title, VerticalSideText);
        } catch (const std::exception& Error) {
            FAIL() << Error.what();
        }
    }

    static inline std::optional<forms::TBitmap> SystemBox;

    // Where a window stands on screen, in client-area coordinates of the main window.
    forms::TRect InClientArea(const forms::TRect& OnScreen) const {
        return {OnScreen.Left - Client.Left, OnScreen.Top - Client.Top,
                OnScreen.Right - Client.Left, OnScreen.Bottom - Client.Top};
    }

    // Waits for the box of a vertical side, checks that it is a dialog of the main window, modal
    // where the desktop says so, with the title as its caption, and the system's own where the
    // system draws it; gives its area in client-area coordinates, frame included, or an empty
    // one after a failure.
    forms::TRect ExpectErrorBox(Window& Box) {
        Box = WaitForErrorBox();
        if (Box == None)
            return {};
        EXPECT_EQ(Desktop.TransientFor(Box), MainWindow);
        EXPECT_EQ(Desktop.Title(Box), Title);
        EXPECT_TRUE(
            Has(Desktop.AtomNames(Box, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_DIALOG"));
        if (MarksModalBoxes()) {
            EXPECT_TRUE(Has(Desktop.AtomNames(Box, "_NET_WM_STATE"), "_NET_WM_STATE_MODAL"));
        }
        if (SystemBox) {
            // The text with its full stop, the critical icon and one OK button, as the system
            // shows them.
            std::string Unlike;
            EXPECT_TRUE(WaitUntil([&] {
                Unlike = Difference(Screen.Grab(Desktop.ClientArea(Box)), *SystemBox);
                return Unlike.empty();
            })) << "the box is not the system's error box: "
                << Unlike;
        }
        return InClientArea(Desktop.Frame(Box));
    }

    void Dismiss(Window Box) {
        EXPECT_TRUE(DismissErrorBox(Box)) << "Return did not close the box";
    }
};

} // namespace

TEST_F(ErrorBox, AVerticalSideIsReportedAndTheCycleGoesOn) {
    const TPoint A{100, 300}, B{100, 600}, Dropped{1000, 300}, C{400, 200};
    Press(A);
    Press(B);
    Window Box = None;
    const forms::TRect BoxArea = ExpectErrorBox(Box);
    ASSERT_NE(Box, None);
    // What the failed press drew before the failure stays.
    TPicture Expected = Blank();
    Expected.Dot(A).Dot(B).Line(forms::clGreen, A, B);
    ExpectShown(Expected, "with the box up", BoxArea);

    // A press on the main window while the box is up reaches nothing: once Return, sent after
    // it, has closed the box, it has been handled, and it drew no dot.
    ASSERT_FALSE(Inside(BoxArea, Dropped)) << "the box covers the point to press";
    Press(Dropped);
    Dismiss(Box);
    ExpectShown(Expected, "after the box was dismissed");

    // Nor did it count: the next press is C. Computed against the record's zeros, since the
    // vertical side stored no line, its foot fails in turn after C's dot, with the same text.
    Press(C);
    const forms::TRect SecondBoxArea = ExpectErrorBox(Box);
    ASSERT_NE(Box, None) << "the press after the box was not taken as C";
    ExpectShown(Expected.Dot(C), "C with the second box up", SecondBoxArea);
    Dismiss(Box);

    Press({1000, 800});
    ExpectShown(Blank(), "after the clearing press");
    Press(A);
    ExpectShown(Blank().Dot(A), "the next cycle's A");
}
