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

// Positions are the screen's pixels here: the fixture's scale is one.
class FractionalScaleFactor : public TTriangleTest, public testing::WithParamInterface<TScaleCase> {
protected:
    FractionalScaleFactor()
        : TTriangleTest(DisplayName(), {std::string("QT_SCALE_FACTOR=") + GetParam().Factor}) {}

    void ExpectResembles(const TPicture& Expected, const std::string& When) {
        std::string Difference;
        if (!WaitUntil([&] {
                Difference = RoughDifference(Screen.Grab(Client), Expected.Bitmap(), Background);
                return Difference.empty();
            }))
            ADD_FAILURE() << When << ": " << Difference;
    }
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
