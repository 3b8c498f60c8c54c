// SPDX-License-Identifier: MIT

#include "own_session.h"
#include "shared_desktop.h"
#include "triangle_test.h"
#include "wait.h"

#include <csignal>
#include <sys/wait.h>

using namespace e2e;

namespace {

// The program started by a shell that sets a limit of its own first.
std::vector<std::string> UnderLimit(const std::string& Limit) {
    return {"bash", "-c", Limit + " && exec \"$0\"", ProgramPath()};
}

struct TLimitCase {
    const char* Name;
    const char* Limit;
    // Words the line must hold if the program ends by itself; nothing if it may come up instead.
    const char* Line;
    bool AddressSpace;
};

// Under Limit on the display, the program ends by itself with one line and a non-zero exit code,
// or comes up, paints its window and ends on request with exit code 0; it never hangs.
void ExpectOneLineOrAWorkingWindow(const std::string& Display, const TLimitCase& Case) {
#if !TRIANGLE_LIMITS_ADDRESS_SPACE
    if (Case.AddressSpace)
        GTEST_SKIP() << "the sanitizers need far more address space than any such limit";
#endif
    const TXConnection Connection(Display);
    const TDesktop Desktop(Connection);
    const TScreen Screen(Connection);
    TProcess Program(UnderLimit(Case.Limit), Display);
    Window Main = None;
    ASSERT_TRUE(WaitUntil([&] {
        Main = Desktop.MainWindow(Program.Id());
        return !Program.Running() || Main != None;
    })) << "neither ended nor came up: "
        << Program.Stderr();
    if (Program.Running()) {
        EXPECT_FALSE(Case.Line) << "came up";
        const forms::TRect Client = Desktop.ClientArea(Main);
        EXPECT_TRUE(WaitUntil([&] {
            return NotOfColour(Screen.Grab(Client), ButtonFace()).empty();
        })) << "the window was never painted: "
            << Program.Stderr();
        // What else the program needs comes with the box: a window of its own, painted, and the
        // window's presses going on behind it once it has gone.
        TInput Input(Connection);
        for (const int32_t Y : {300, 600})
            Input.Click(Client.Left + 100, Client.Top + Y);
        Window Box = None;
        EXPECT_TRUE(WaitUntil([&] {
                        for (const Window Candidate : Desktop.ClientWindows(Program.Id()))
                            if (Candidate != Main && Desktop.Viewable(Candidate))
                                Box = Candidate;
                        return Box != None || !Program.Running();
                    }) &&
                    Box != None)
            << "no error box came up: " << Program.Stderr();
        if (Box != None) {
            // A box never painted shows black.
            EXPECT_TRUE(WaitUntil([&] {
                return !NotOfColour(Screen.Grab(Desktop.ClientArea(Box)), forms::clBlack).empty();
            })) << "the box was never painted";
        }
        Program.Signal(SIGTERM);
        const auto Ended = Program.WaitForExit(WaitLimit);
        ASSERT_TRUE(Ended) << "still runs after SIGTERM";
        EXPECT_TRUE(WIFEXITED(*Ended) && WEXITSTATUS(*Ended) == 0) << DescribeStatus(*Ended);
        return;
    }
    const auto Ended = Program.WaitForExit({});
    EXPECT_TRUE(WIFEXITED(*Ended) && WEXITSTATUS(*Ended) != 0) << DescribeStatus(*Ended);
    const std::string Errors = Program.Stderr();
    EXPECT_TRUE(Errors.size() > 1 && Errors.find('\n') == Errors.size() - 1)
        << "standard error is not one line:\n"
        << Errors;
    if (Case.Line) {
        EXPECT_NE(Errors.find(Case.Line), std::string::npos) << Errors;
    }
}

// Where the program runs out between these depends on the machine. Five or eight MB apart where
// the start's own check gives way to the start itself, so that a window that never paints, or a
// box that never comes, between the two shows.
const TLimitCase LimitCases[] = {
    {"TenDescriptors", "ulimit -n 10", "file descriptors (ulimit -n)", false},
    // A launcher that leaves most of the limit's descriptors open: 3 to 15, or to 18, or to 66.
    {"EightOf24DescriptorsFree",
     "ulimit -n 24 && for D in $(seq 3 15); do eval \"exec $D</dev/null\"; done",
     "free of 24 file descriptors (ulimit -n)", false},
    {"FiveOf24DescriptorsFree",
     "ulimit -n 24 && for D in $(seq 3 18); do eval \"exec $D</dev/null\"; done",
     "free of 24 file descriptors (ulimit -n)", false},
    {"ElevenOf70DescriptorsFree",
     "ulimit -n 70 && for D in $(seq 3 61); do eval \"exec $D</dev/null\"; done",
     "free of 70 file descriptors (ulimit -n)", false},
    // A stack that the program may not make larger: the start, or the box as it loads its
    // fonts, would run out of it. Below about 20 KiB the system's loader may run out of it before
    // the program's first line (13 starts of 200 at 16 KiB), where nothing of the program's can
    // say so.
    {"Stack24KiB", "ulimit -s 24", "stack of 24 KiB (ulimit -s)", false},
    {"Stack64KiB", "ulimit -s 64", "stack of 64 KiB (ulimit -s)", false},
    {"Address80MB", "ulimit -v 80000", nullptr, true},
    {"Address100MB", "ulimit -v 100000", nullptr, true},
    {"Address110MB", "ulimit -v 110000", nullptr, true},
    {"Address120MB", "ulimit -v 120000", nullptr, true},
    {"Address140MB", "ulimit -v 140000", nullptr, true},
    {"Address160MB", "ulimit -v 160000", nullptr, true},
    {"Address200MB", "ulimit -v 200000", nullptr, true},
    {"Address205MB", "ulimit -v 205000", nullptr, true},
    {"Address210MB", "ulimit -v 210000", nullptr, true},
    {"Address215MB", "ulimit -v 215000", nullptr, true},
    {"Address220MB", "ulimit -v 220000", nullptr, true},
    {"Address225MB", "ulimit -v 225000", nullptr, true},
    {"Address230MB", "ulimit -v 230000", nullptr, true},
    {"Address235MB", "ulimit -v 235000", nullptr, true},
    {"Address240MB", "ulimit -v 240000", nullptr, true},
    {"Address245MB", "ulimit -v 245000", nullptr, true},
    {"Address250MB", "ulimit -v 250000", nullptr, true},
    {"Address255MB", "ulimit -v 255000", nullptr, true},
    {"Address260MB", "ulimit -v 260000", nullptr, true},
    {"Address265MB", "ulimit -v 265000", nullptr, true},
    {"Address270MB", "ulimit -v 270000", nullptr, true},
    {"Address275MB", "ulimit -v 275000", nullptr, true},
    {"Address280MB", "ulimit -v 280000", nullptr, true},
    {"Address285MB", "ulimit -v 285000", nullptr, true},
    {"Address290MB", "ulimit -v 290000", nullptr, true},
    {"Address300MB", "ulimit -v 300000", nullptr, true},
};

class TightLimit : public testing::TestWithParam<TLimitCase> {};

} // namespace

TEST_P(TightLimit, EndsWithOneLineOrComesUpAndEndsOnRequest) {
    ExpectOneLineOrAWorkingWindow(DisplayName(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(, TightLimit, testing::ValuesIn(LimitCases), CaseName<TLimitCase>);

namespace {

// A screen whose pixels alone take 127 MiB, twice over: the toolkit's buffer and the figures'.
const TLimitCase HugeScreenCases[] = {
    {"Address250MB", "ulimit -v 250000", nullptr, true},
    {"Address350MB", "ulimit -v 350000", nullptr, true},
    {"Address450MB", "ulimit -v 450000", nullptr, true},
    {"Address458MB", "ulimit -v 458000", nullptr, true},
    {"Address466MB", "ulimit -v 466000", nullptr, true},
    {"Address474MB", "ulimit -v 474000", nullptr, true},
    {"Address482MB", "ulimit -v 482000", nullptr, true},
    {"Address490MB", "ulimit -v 490000", nullptr, true},
    {"Address498MB", "ulimit -v 498000", nullptr, true},
    {"Address506MB", "ulimit -v 506000", nullptr, true},
    {"Address514MB", "ulimit -v 514000", nullptr, true},
    {"Address522MB", "ulimit -v 522000", nullptr, true},
    {"Address530MB", "ulimit -v 530000", nullptr, true},
    {"Address550MB", "ulimit -v 550000", nullptr, true},
};

class TightLimitOnAHugeScreen : protected TOwnSession, public testing::TestWithParam<TLimitCase> {
protected:
    TightLimitOnAHugeScreen() : TOwnSession(7680, 4320) {}
};

} // namespace

TEST_P(TightLimitOnAHugeScreen, EndsWithOneLineOrComesUpAndEndsOnRequest) {
    ExpectOneLineOrAWorkingWindow(Server.DisplayName(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(, TightLimitOnAHugeScreen, testing::ValuesIn(HugeScreenCases),
                         CaseName<TLimitCase>);

namespace {

// A limit that the program copes with: one it may raise itself, on descriptors, with few or most
// of them open, and on the stack, which the start and the box's fonts would overrun; and standard
// error a file that may not grow (ulimit -f 0), where every write fails. Environment is what the
// program's lacks: without the runtime directory the toolkit has something to say as it starts.
struct TCopedLimitCase {
    const char* Name;
    const char* Limit;
    std::vector<std::string> Environment = {};
};

const TCopedLimitCase CopedLimitCases[] = {
    {"TenDescriptors", "ulimit -Sn 10"},
    {"TwentyFourDescriptorsMostlyTaken",
     "ulimit -Sn 24 && for D in $(seq 3 18); do eval \"exec $D</dev/null\"; done"},
    {"Stack24KiB", "ulimit -Ss 24"},
    {"Stack32KiB", "ulimit -Ss 32"},
    {"Stack64KiB", "ulimit -Ss 64"},
    {"NoRoomForOutput", "ulimit -f 0", {"XDG_RUNTIME_DIR"}},
};

class LimitCopedWith : public TTriangleTest, public testing::WithParamInterface<TCopedLimitCase> {
protected:
    LimitCopedWith() : TTriangleTest(DisplayName(), GetParam().Environment) {
        Command = UnderLimit(GetParam().Limit);
    }
};

} // namespace

TEST_P(LimitCopedWith, TheWindowWorksAndEndsOnRequest) {
    const Window Box = OpenErrorBox();
    ASSERT_NE(Box, None);
    ASSERT_TRUE(DismissErrorBox(Box));
    Program->Signal(SIGTERM);
    ExpectEndsWithCodeZero(WaitLimit, "SIGTERM");
}

INSTANTIATE_TEST_SUITE_P(, LimitCopedWith, testing::ValuesIn(CopedLimitCases),
                         CaseName<TCopedLimitCase>);

TEST(NoRoomForOutputOfAFailedStart, StillEndsWithExitCodeOne) {
    TProcess Program(UnderLimit("ulimit -f 0"), DisplayName(), {"DISPLAY", "WAYLAND_DISPLAY"});
    const auto Ended = Program.WaitForExit(WaitLimit);
    ASSERT_TRUE(Ended) << "the program still runs without a display";
    EXPECT_TRUE(WIFEXITED(*Ended) && WEXITSTATUS(*Ended) == 1) << DescribeStatus(*Ended);
}
