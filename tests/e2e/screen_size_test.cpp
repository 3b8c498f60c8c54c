// SPDX-License-Identifier: MIT

#include "failed_start.h"
#include "finished_triangle.h"
#include "monitors.h"
#include "own_session.h"

using namespace e2e;
using forms::TPoint;

namespace {

// Screens far from the designed window's size, and a triangle with a horizontal side (its foot
// exact without arithmetic of ours) that fits each, clear of the labels.
struct TScreenCase {
    const char* Name;
    int32_t Width, Height;
    TPoint A, B, C, F;
};

const TScreenCase ScreenCases[] = {
    {"Tiny", 320, 240, {20, 150}, {290, 150}, {120, 60}, {120, 150}},
    {"Huge", 7680, 4320, {5000, 4100}, {7600, 4100}, {7000, 3000}, {7000, 4100}},
};

class ScreenSize : protected TOwnSession,
                   public TTriangleTest,
                   public testing::WithParamInterface<TScreenCase> {
protected:
    ScreenSize()
        : TOwnSession(GetParam().Width, GetParam().Height),
          TTriangleTest(Server.DisplayName(), {RuntimeDirectoryEntry()}) {}
};

} // namespace

TEST_P(ScreenSize, OpensMaximisedAndDrawsWherePressed) {
    const TScreenCase& Case = GetParam();
    EXPECT_TRUE(CameUpMaximised);
    ExpectCycle(Case.A, Case.B, Case.C, Case.F, Case.A);
    EXPECT_TRUE(Program->Running());
}

INSTANTIATE_TEST_SUITE_P(, ScreenSize, testing::ValuesIn(ScreenCases), CaseName<TScreenCase>);

namespace {

// Every client-area pixel of the program is 2 x 2 pixels on screen.
class ScaleFactorTwo : public TFinishedTriangleTest {
protected:
    ScaleFactorTwo() : TFinishedTriangleTest(DisplayName(), {"QT_SCALE_FACTOR=2"}, 2) {}
};

} // namespace

TEST_F(ScaleFactorTwo, OpensMaximisedAndDrawsWherePressed) {
    EXPECT_TRUE(CameUpMaximised);
    ExpectCycle({100, 200}, {400, 200}, {250, 100}, {250, 200}, {100, 200});
}

// Here the figures go through the toolkit's copy of the window, which it scales.
TEST_F(ScaleFactorTwo, UncoveringARingErasesAllOfIt) {
    DrawTriangle();
    ExpectUncoveredRingErased();
    ExpectCycleGoesOn();
}

namespace {

// A screen of colour maps, as old and small displays have, where the toolkit cannot paint.
class ColourMappedScreen : protected TOwnSession, public testing::Test {
protected:
    ColourMappedScreen() : TOwnSession(1280, 1024, true, 8) {}
};

} // namespace

TEST_F(ColourMappedScreen, EndsTheStartWithOneLineAndExitCodeOne) {
    TProcess Program({ProgramPath()}, Server.DisplayName(), {RuntimeDirectoryEntry()});
    ExpectTheStartFails(Program, "8-bit screen has colour maps");
}

namespace {

// The X server of a desktop whose screen its monitors show, as on a desk.
class ScreenOfMonitors : protected TOwnSession, public TTriangleTest {
protected:
    ScreenOfMonitors()
        : TOwnSession(1280, 1024, true, 24, TScreenKind::OfMonitors),
          TTriangleTest(Server.DisplayName(), {RuntimeDirectoryEntry()}) {}
};

// The same with every monitor switched off before the program starts.
class ScreenOnNoMonitor : protected TOwnSession, public testing::Test {
protected:
    ScreenOnNoMonitor() : TOwnSession(1280, 1024, true, 24, TScreenKind::OfMonitors) {}
};

} // namespace

TEST_F(ScreenOfMonitors, OpensMaximisedDrawsAndShowsTheErrorBox) {
    EXPECT_TRUE(CameUpMaximised);
    ExpectCycle({100, 200}, {400, 200}, {250, 100}, {250, 200}, {100, 200});
    const Window Box = OpenErrorBox();
    ASSERT_NE(Box, None);
    EXPECT_TRUE(DismissErrorBox(Box));
}

// The toolkit would put the windows on a screen of its own making, where the error box is made but
// never shown, and holds the window modal for ever.
TEST_F(ScreenOnNoMonitor, EndsTheStartWithOneLineAndExitCodeOne) {
    const TXConnection Settings(Server.DisplayName());
    const TMonitorsOff Off(Settings);
    TProcess Program({ProgramPath()}, Server.DisplayName(), {RuntimeDirectoryEntry()});
    ExpectTheStartFails(Program, "no monitor shows");
}
