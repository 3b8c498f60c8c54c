#include "triangle_test.h"
#include "wait.h"

using namespace e2e;
using forms::TPoint;

namespace {

struct TMainWindowCase {
    const char* Name;
    bool WithBox;
};

const TMainWindowCase MainWindowCases[] = {{"WithoutTheBox", false}, {"WithTheBoxOpen", true}};

// Another X client destroys the main window, as any client may.
class ForeignDestroyOfTheMainWindow : public TTriangleTest,
                                      public testing::WithParamInterface<TMainWindowCase> {};

} // namespace

TEST_P(ForeignDestroyOfTheMainWindow, EndsTheProgramAsClosingItWould) {
    if (GetParam().WithBox) {
        ASSERT_NE(OpenErrorBox(), None);
    }
    XDestroyWindow(Connection.Get(), MainWindow);
    XSync(Connection.Get(), False);
    ExpectEndsWithCodeZero(WaitLimit, "its main window was destroyed");
}

INSTANTIATE_TEST_SUITE_P(, ForeignDestroyOfTheMainWindow, testing::ValuesIn(MainWindowCases),
                         CaseName<TMainWindowCase>);

namespace {

struct TBoxCase {
    const char* Name;
    int (*TakeAway)(Display*, Window);
};

const TBoxCase BoxCases[] = {{"Destroyed", XDestroyWindow}, {"Unmapped", XUnmapWindow}};

// Another X client takes the error box off the screen behind the window manager's back.
class ForeignEndOfTheErrorBox : public TTriangleTest,
                                public testing::WithParamInterface<TBoxCase> {};

} // namespace

TEST_P(ForeignEndOfTheErrorBox, CountsAsDismissed) {
    const TPoint A{100, 300}, B{100, 600}, C{400, 200};
    Press(A);
    Press(B);
    const Window Box = WaitForErrorBox();
    ASSERT_NE(Box, None);
    GetParam().TakeAway(Connection.Get(), Box);
    XSync(Connection.Get(), False);

    // The main window takes presses again: C is drawn, and its foot fails in turn against the
    // vertical side, in a box of its own.
    ASSERT_TRUE(WaitUntil([&] { return Desktop.ActiveWindow() == MainWindow; }))
        << "the main window did not take the keyboard back";
    Press(C);
    const Window Second = WaitForErrorBox();
    ASSERT_NE(Second, None) << "the press after the box was lost";
    ASSERT_TRUE(DismissErrorBox(Second));
    ExpectShown(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B).Dot(C), "after C's box");
}

INSTANTIATE_TEST_SUITE_P(, ForeignEndOfTheErrorBox, testing::ValuesIn(BoxCases),
                         CaseName<TBoxCase>);
