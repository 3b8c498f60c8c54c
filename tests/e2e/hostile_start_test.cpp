// SPDX-License-Identifier: MIT

#include "fake_display.h"
#include "shared_desktop.h"
#include "triangle_test.h"
#include "wait.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace e2e;

namespace {

// Ways to start the program that must still give a window that works.
struct TStartCase {
    const char* Name;
    std::vector<int> Closed;
    std::vector<std::string> Environment;
};

const TStartCase StartCases[] = {
    // Without a runtime directory the toolkit warns as it starts, on the descriptor that the
    // program's first file would otherwise have taken.
    {"StandardErrorClosed", {STDERR_FILENO}, {"XDG_RUNTIME_DIR"}},
    {"AllStandardDescriptorsClosed",
     {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO},
     {"XDG_RUNTIME_DIR"}},
};

class HostileStart : public TTriangleTest, public testing::WithParamInterface<TStartCase> {
protected:
    HostileStart() : TTriangleTest(DisplayName(), GetParam().Environment) {
        ClosedDescriptors = GetParam().Closed;
    }
};

} // namespace

TEST_P(HostileStart, TheWindowComesUpDrawsAndEndsOnSigterm) {
    Press({300, 200});
    ExpectShown(Blank().Dot({300, 200}), "after a press");
    Program->Signal(SIGTERM);
    ExpectEndsWithCodeZero(WaitLimit, "SIGTERM");
}

INSTANTIATE_TEST_SUITE_P(, HostileStart, testing::ValuesIn(StartCases), CaseName<TStartCase>);

namespace {

struct TSignalCase {
    const char* Name;
    int Signal;
};

const TSignalCase SignalCases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};

class EndWhileStarting : public testing::TestWithParam<TSignalCase> {};

} // namespace

// The program has connected to a display that never answers, so its start waits for ever: the
// request to end it must not.
TEST_P(EndWhileStarting, EndsWithCodeZeroWhileTheDisplayKeepsItWaiting) {
    TFakeDisplay Silent;
    TProcess Program({ProgramPath()}, Silent.DisplayName());
    ASSERT_TRUE(Silent.WaitForClient()) << "the program did not connect";
    Program.Signal(GetParam().Signal);
    const auto Ended = Program.WaitForExit(WaitLimit);
    ASSERT_TRUE(Ended) << "the program still runs";
    EXPECT_TRUE(WIFEXITED(*Ended) && WEXITSTATUS(*Ended) == 0) << DescribeStatus(*Ended);
}

INSTANTIATE_TEST_SUITE_P(, EndWhileStarting, testing::ValuesIn(SignalCases), CaseName<TSignalCase>);
