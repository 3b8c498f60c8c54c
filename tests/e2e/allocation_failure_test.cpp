// SPDX-License-Identifier: MIT

#include "case_name.h"
#include "failing_run.h"
#include "own_session.h"
#include "process.h"
#include "shared_desktop.h"
#include "wait.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

using namespace e2e;

namespace {

enum class TExpected {
    // The program ends with exit code 1 and the one line that memory ran out.
    OneLine,
    // It allocates nothing there, and goes on to its normal end.
    NothingThere,
};

// The Nth allocation made with a function of the program on the stack, our code's own or any,
// from the start on or from the press that opens the error box: the function named by a piece of
// its symbol, as the compiler mangled it.
struct TFailingCase {
    const char* Name;
    int AfterPresses;
    const char* Within;
    bool Ours;
    long At = 1;
    TExpected Expected = TExpected::OneLine;
    // Without one, the toolkit warns as it starts, and the start holds the warning back.
    bool WithRuntimeDirectory = true;
};

constexpr int AtTheBox = PressesBeforeTheBox - 1;

const TFailingCase FailingCases[] = {
    {"TheApplicationsFirst", 0, "_ZN5forms12TApplicationC", true},
    {"TheFormsDescription", 0, "setupUi", true},
    {"TheFormsWindow", 0, "_ZN5forms13TQtFormWindowC", true},
    {"TheFormsLabels", 0, "TQtFormWindow6Labels", true},
    {"TheFrameExtents", 0, "12FrameExtents", true},
    {"TheWindowsIcon", 0, "SetX11Icon", true},
    {"TheFigureLayer", 0, "TFigureLayer6Resize", true},
    {"TheForeignEvents", 0, "TForeignEventsC", true},
    {"TheEndRequest", 0, "TEndRequestC", true},
    {"NoneWhereTheStartsOutputGoes", 0, "TStartupOutputD", false, 1, TExpected::NothingThere,
     false},
    {"NoneInTheScaleCheck", 0, "ScaleProblem", false, 1, TExpected::NothingThere},
    // Its first is the exception's, which the runtime has room for when memory runs out; then
    // its text.
    {"TheVerticalSidesError", AtTheBox, "ComputeBaseLine", true, 2},
    {"TheErrorBoxsText", AtTheBox, "ErrorBoxText", true},
    {"TheErrorBox", AtTheBox, "ShowException", false},
    {"TheErrorBoxsIcon", AtTheBox, "SetX11Icon", true},
};

class AllocationFailure : protected TOwnSession, public testing::TestWithParam<TFailingCase> {
protected:
    AllocationFailure() : TOwnSession(1280, 1024) {}
};

} // namespace

TEST_P(AllocationFailure, EndsWithOneLineOrGoesOn) {
#if !TRIANGLE_FAILS_ALLOCATIONS
    GTEST_SKIP() << "AddressSanitizer serves every allocation itself, before a preloaded library";
#endif
    const TFailingCase& Case = GetParam();
    const TFailingRun Run =
        RunFailing(ProgramPath(), TRIANGLE_FAILING_ALLOCATION, Server.DisplayName(),
                   {Case.WithRuntimeDirectory ? RuntimeDirectoryEntry() : "XDG_RUNTIME_DIR"},
                   {.At = Case.At,
                    .AfterPresses = Case.AfterPresses,
                    .Within = Case.Within,
                    .OursOnly = Case.Ours},
                   WaitLimit);
    const std::string Ended = Run.Ended ? DescribeStatus(*Run.Ended) : "stuck";
    if (Case.Expected == TExpected::OneLine) {
        ASSERT_TRUE(Run.Failed()) << "no allocation was made there: " << Run.Report;
        ASSERT_TRUE(Run.Ended && WIFEXITED(*Run.Ended) && WEXITSTATUS(*Run.Ended) == 1)
            << Ended << ", standard error:\n"
            << Run.Errors << "the allocation that failed:\n"
            << Run.Report;
        EXPECT_EQ(Run.Errors, "triangle: not enough memory\n") << Run.Report;
    } else {
        EXPECT_FALSE(Run.Failed()) << Run.Report;
        EXPECT_TRUE(Run.WentThrough && Run.Ended && WIFEXITED(*Run.Ended) &&
                    WEXITSTATUS(*Run.Ended) == 0)
            << Ended << ", standard error:\n"
            << Run.Errors;
    }
}

INSTANTIATE_TEST_SUITE_P(, AllocationFailure, testing::ValuesIn(FailingCases),
                         CaseName<TFailingCase>);
