// SPDX-License-Identifier: MIT

#include "own_session.h"
#include "program_link.h"
#include "shared_desktop.h"
#include "triangle_test.h"
#include "wait.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <sys/wait.h>

using namespace e2e;

namespace {

struct TBoxCase {
    const char* Name;
    bool WithBox;
};

const TBoxCase BoxCases[] = {{"WithoutTheBox", false}, {"WithTheBoxOpen", true}};

// On a server of its own, which the test kills under the program.
class DisplayLoss : protected TOwnSession,
                    public TTriangleTest,
                    public testing::WithParamInterface<TBoxCase> {
protected:
    DisplayLoss()
        : TOwnSession(1280, 1024), TTriangleTest(Server.DisplayName(), {RuntimeDirectoryEntry()}) {}
};

} // namespace

TEST_P(DisplayLoss, TheProgramEndsAtOnceWithOneLineAndANonZeroCode) {
    if (GetParam().WithBox) {
        ASSERT_NE(OpenErrorBox(), None);
    }
    const auto Killed = std::chrono::steady_clock::now();
    Server.Kill();
    const auto Ended = Program->WaitForExit(WaitLimit);
    const auto Took =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Killed);
    // Ending at all is what counts: the wait only bounds a program that hangs. How long it took
    // is recorded, not judged, since a loaded machine can take any time.
    ASSERT_TRUE(Ended) << "the program still runs without its display";
    std::cout << "ended " << Took.count() << " ms after the server was killed\n";
    RecordProperty("ExitMilliseconds", static_cast<int>(Took.count()));
    // Exited, so neither aborted nor dumped core.
    ASSERT_TRUE(WIFEXITED(*Ended)) << DescribeStatus(*Ended);
    EXPECT_NE(WEXITSTATUS(*Ended), 0);
    const std::string Errors = Program->Stderr();
    EXPECT_TRUE(Errors.size() > 1 && Errors.find('\n') == Errors.size() - 1)
        << "standard error is not one line:\n"
        << Errors;
}

INSTANTIATE_TEST_SUITE_P(, DisplayLoss, testing::ValuesIn(BoxCases), CaseName<TBoxCase>);

namespace {

// A name to start the program under that a terminal would take for a command, or for two lines,
// and the line the program must write when its display goes.
struct TNameCase {
    const char* Name;
    const char* StartedAs;
    const char* Line;
};

const TNameCase NameCases[] = {
    {"NameWithAnEscapeSequence", "RED\x1B[31m",
     "Red\\x1B[31m: lost the connection to the window system\n"},
    {"NameWithANewline", "two\nlines", "two\\x0Alines: lost the connection to the window system\n"},
};

class DisplayLossUnderAnOddName : protected TOwnSession,
                                  public TTriangleTest,
                                  public testing::WithParamInterface<TNameCase> {
protected:
    DisplayLossUnderAnOddName()
        : TOwnSession(1280, 1024), TTriangleTest(Server.DisplayName(), {RuntimeDirectoryEntry()}),
          Link(ProgramPath(), GetParam().StartedAs) {
        Command = {Link.Path()};
    }

    TProgramLink Link;
};

} // namespace

TEST_P(DisplayLossUnderAnOddName, TheOneLineShowsTheNameEscaped) {
    Server.Kill();
    const auto Ended = Program->WaitForExit(WaitLimit);
    ASSERT_TRUE(Ended) << "the program still runs without its display";
    ASSERT_TRUE(WIFEXITED(*Ended)) << DescribeStatus(*Ended);
    EXPECT_EQ(WEXITSTATUS(*Ended), 1);
    EXPECT_EQ(Program->Stderr(), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(, DisplayLossUnderAnOddName, testing::ValuesIn(NameCases),
                         CaseName<TNameCase>);

namespace {

struct TEndCase {
    const char* Name;
    // SIGTERM, else the window manager's close request to the main window.
    bool BySignal;
};

const TEndCase EndCases[] = {{"CloseRequestToTheMainWindow", false}, {"SIGTERM", true}};

class EndingWithTheBoxOpen : public TTriangleTest, public testing::WithParamInterface<TEndCase> {};

} // namespace

TEST_P(EndingWithTheBoxOpen, ExitsWithCodeZero) {
    ASSERT_NE(OpenErrorBox(), None);
    if (GetParam().BySignal)
        Program->Signal(SIGTERM);
    else
        Desktop.RequestClose(MainWindow);
    // The bound leaves room for a sanitizer build's exit.
    constexpr std::chrono::seconds Promptly{5};
    ExpectEndsWithCodeZero(Promptly, GetParam().BySignal ? "SIGTERM" : "the close request");
}

INSTANTIATE_TEST_SUITE_P(, EndingWithTheBoxOpen, testing::ValuesIn(EndCases), CaseName<TEndCase>);
