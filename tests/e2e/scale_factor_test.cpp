// SPDX-License-Identifier: MIT

#include "failed_start.h"
#include "own_session.h"
#include "shared_desktop.h"
#include "triangle_test.h"
#include "wait.h"

#include <X11/Xatom.h>

using namespace e2e;
using forms::TPoint;

namespace {

struct TScaleCase {
    const char* Name;
    const char* Factor;
};

// Scale factors below one, at which each of the program's pixels is smaller than the screen's.
const TScaleCase FractionalCases[] = {
    {"Half", "0.5"}, {"ThreeQuarters", "0.75"}, {"NineTenths", "0.9"}};

// The program at a scale factor that makes its pixels no whole number of the screen's; positions
// are the screen's pixels here, the fixture's scale one.
class AtScaleFactor : public TTriangleTest {
protected:
    explicit AtScaleFactor(std::vector<std::string> Extra)
        : TTriangleTest(DisplayName(), std::move(Extra)) {}

    void ExpectResembles(const TPicture& Expected, const std::string& When) {
        std::string Difference;
        if (!WaitUntil([&] {
                Difference = RoughDifference(Screen.Grab(Client), Expected.Bitmap(), Background);
                return Difference.empty();
            }))
            ADD_FAILURE() << When << ": " << Difference;
    }
};

class FractionalScaleFactor : public AtScaleFactor, public testing::WithParamInterface<TScaleCase> {
protected:
    FractionalScaleFactor()
        : AtScaleFactor({std::string("QT_SCALE_FACTOR=") + GetParam().Factor}) {}
};

} // namespace

TEST_P(FractionalScaleFactor, DrawsTheConstructionWherePressed) {
    EXPECT_TRUE(CameUpMaximised);
    // A horizontal side, so that the foot is straight below C at any scale.
    const TPoint A{100, 400}, B{500, 400}, C{300, 150}, F{300, 400};
    Press(A);
    ExpectResembles(Blank().Dot(A), "after A");
    Press(B);
    ExpectResembles(Blank().Dot(A).Dot(B).Line(forms::clGreen, A, B), "after B");
    Press(C);
    ExpectResembles(Blank().Triangle(A, B, C, F), "after C");
    Press(A);
    ExpectShown(Blank(), "after the clearing press");
}

INSTANTIATE_TEST_SUITE_P(, FractionalScaleFactor, testing::ValuesIn(FractionalCases),
                         CaseName<TScaleCase>);

namespace {

// A screen column beside Label5's left or right side, at a scale factor of 1.3, where screen
// column X holds the program's pixel X / 1.3, whole: the label's pixels 104 to 108 are columns
// 136 to 141, column 135 holds pixel 103 and column 142 pixel 109.
struct TLabelEdgeCase {
    const char* Name;
    int32_t Column;
    bool OnTheLabel;
};

const TLabelEdgeCase LabelEdgeCases[] = {{"LeftOfIt", 135, false},
                                         {"ItsLeftColumn", 136, true},
                                         {"ItsRightColumn", 141, true},
                                         {"RightOfIt", 142, false}};

// With a native window for every control, the label's own X window stands at its place scaled
// and rounded, from column 135: a press there reaches the label's window, yet is the window's.
struct TControlsCase {
    const char* Name;
    std::vector<std::string> Environment;
};

const TControlsCase ControlsCases[] = {{"InTheWindow", {}},
                                       {"InNativeWindows", {"QT_USE_NATIVE_WINDOWS=1"}}};

class LabelEdgeAtScaleOnePointThree
    : public AtScaleFactor,
      public testing::WithParamInterface<std::tuple<TLabelEdgeCase, TControlsCase>> {
protected:
    LabelEdgeAtScaleOnePointThree() : AtScaleFactor(Environment()) {}

private:
    static std::vector<std::string> Environment() {
        std::vector<std::string> Extra = std::get<TControlsCase>(GetParam()).Environment;
        Extra.emplace_back("QT_SCALE_FACTOR=1.3");
        return Extra;
    }
};

} // namespace

// A press that is the window's draws the first dot, and the next press the side from it.
TEST_P(LabelEdgeAtScaleOnePointThree, IsTheLabelsOnlyOnItsPixels) {
    const TLabelEdgeCase& Edge = std::get<TLabelEdgeCase>(GetParam());
    // The program's row 38, within the label's 32 to 44.
    const TPoint Pressed{Edge.Column, 50}, Next{600, 600};
    Press(Pressed);
    Press(Next);
    TPicture Expected = Blank();
    if (Edge.OnTheLabel)
        Expected.Dot(Next);
    else
        Expected.Dot(Pressed).Dot(Next).Line(forms::clGreen, Pressed, Next);
    ExpectResembles(Expected, "after the press beside the label and the next");
}

INSTANTIATE_TEST_SUITE_P(, LabelEdgeAtScaleOnePointThree,
                         testing::Combine(testing::ValuesIn(LabelEdgeCases),
                                          testing::ValuesIn(ControlsCases)),
                         CombinedCaseName);

namespace {

// Numbers the toolkit takes as scale factors that leave the program no pixels to work in.
const TScaleCase UnusableCases[] = {
    {"Zero", "0"},
    {"Negative", "-1"},
    {"NotANumber", "nan"},
    {"Infinite", "inf"},
    {"Huge", "1e300"},
    {"Tiny", "1e-6"},
    // Small enough for every screen to fit a widget, too small for a window of the program's.
    {"TwoTenThousandths", "0.0002"},
    {"SixTenThousandths", "0.0006"},
    // A window's pixels in range, but a screen of 6 x 5 of them: the window would be put far off
    // the screen, and show nothing.
    {"TwoHundred", "200"},
};

class UnusableScaleFactor : public testing::TestWithParam<TScaleCase> {};

} // namespace

TEST_P(UnusableScaleFactor, EndsTheStartWithOneLineAndExitCodeOne) {
    const std::string Setting = std::string("QT_SCALE_FACTOR=") + GetParam().Factor;
    TProcess Program({ProgramPath()}, DisplayName(), {Setting});
    ExpectTheStartFails(Program, Setting);
}

INSTANTIATE_TEST_SUITE_P(, UnusableScaleFactor, testing::ValuesIn(UnusableCases),
                         CaseName<TScaleCase>);

namespace {

// The dots per inch that the X resources give the screen, which the toolkit scales by.
struct TDpiCase {
    const char* Name;
    const char* Dpi;
    // The scale that must show in the line.
    const char* Scale;
};

const TDpiCase UnusableDpiCases[] = {{"TwentyThousand", "20000", "208.333"},
                                     {"TwoThousand", "2000", "20.8333"}};

class UnusableDotsPerInch : protected TOwnSession, public testing::TestWithParam<TDpiCase> {
protected:
    UnusableDotsPerInch() : TOwnSession(1280, 1024) {}
};

} // namespace

TEST_P(UnusableDotsPerInch, EndsTheStartWithOneLineAndExitCodeOne) {
    const std::string Resource = std::string("Xft.dpi:\t") + GetParam().Dpi + "\n";
    {
        const TXConnection Connection(Server.DisplayName());
        XChangeProperty(Connection.Get(), Connection.Root(), Connection.Intern("RESOURCE_MANAGER"),
                        XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(Resource.data()),
                        static_cast<int>(Resource.size()));
        XSync(Connection.Get(), False);
    }
    TProcess Program({ProgramPath()}, Server.DisplayName(), {RuntimeDirectoryEntry()});
    ExpectTheStartFails(Program, std::string("at a scale of ") + GetParam().Scale +
                                     " (Xft.dpi: " + GetParam().Dpi + ")");
}

INSTANTIATE_TEST_SUITE_P(, UnusableDotsPerInch, testing::ValuesIn(UnusableDpiCases),
                         CaseName<TDpiCase>);
