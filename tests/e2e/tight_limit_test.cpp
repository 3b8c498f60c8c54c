// SPDX-License-Identifier: MIT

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

// Where the program runs out between these depends on the machine; at each of them it must end
// by itself with one line, or come up and end on request.
const TLimitCase LimitCases[] = {
    {"TenDescriptors", "ulimit -n 10", "file descriptors (ulimit -n)", false},
    {"Address80MB", "ulimit -v 80000", nullptr, true},
    {"Address90MB", "ulimit -v 90000", nullptr, true},
    {"Address100MB", "ulimit -v 100000", nullptr, true},
    {"Address110MB", "ulimit -v 110000", nullptr, true},
    {"Address120MB", "ulimit -v 120000", nullptr, true},
    {"Address150MB", "ulimit -v 150000", nullptr, true},
};

class TightLimit : public testing::TestWithParam<TLimitCase> {};

} // namespace

TEST_P(TightLimit, EndsWithOneLineOrComesUpAndEndsOnRequest) {
#if !TRIANGLE_LIMITS_ADDRESS_SPACE
    if (GetParam().AddressSpace)
        GTEST_SKIP() << "the sanitizers need far more address space than any such limit";
#endif
    const TXConnection Connection(DisplayName());
    const TDesktop Desktop(Connection);
    TProcess Program(UnderLimit(GetParam().Limit), DisplayName());
    ASSERT_TRUE(WaitUntil([&] {
        return !Program.Running() || Desktop.MainWindow(Program.Id()) != None;
    })) << "neither ended nor came up: "
        << Program.Stderr();
    if (Program.Running()) {
        EXPECT_FALSE(GetParam().Line) << "came up";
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
    if (GetParam().Line) {
        EXPECT_NE(Errors.find(GetParam().Line), std::string::npos) << Errors;
    }
}

INSTANTIATE_TEST_SUITE_P(, TightLimit, testing::ValuesIn(LimitCases), CaseName<TLimitCase>);

namespace {

// A limit on descriptors that the program may raise itself.
class SoftDescriptorLimit : public TTriangleTest {
protected:
    SoftDescriptorLimit() { Command = UnderLimit("ulimit -Sn 10"); }
};

} // namespace

TEST_F(SoftDescriptorLimit, IsRaisedAndTheWindowWorks) {
    const Window Box = OpenErrorBox();
    ASSERT_NE(Box, None);
    ASSERT_TRUE(DismissErrorBox(Box));
    Program->Signal(SIGTERM);
    ExpectEndsWithCodeZero(WaitLimit, "SIGTERM");
}
