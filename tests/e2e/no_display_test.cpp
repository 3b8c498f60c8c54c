// Before the X headers, whose macros (None, Status, Bool) would rename gtest's own.
#include <gtest/gtest.h>

// The driver, whose headers bring in Xlib.
#include "process.h"
#include "program_link.h"
#include "shared_desktop.h"
#include "triangle_test.h"
#include "wait.h"
#include "x_connection.h"

#include <memory>
#include <stdexcept>
#include <sys/wait.h>

using namespace e2e;

namespace {

// A display name that no X server answers.
std::string UnreachableDisplay() {
    for (int Number = 1000;; ++Number) {
        std::string Name = ":";
        Name += std::to_string(Number);
        try {
            const TXConnection Probe(Name);
        } catch (const std::runtime_error&) {
            return Name;
        }
    }
}

// The name the program is started under, and how its one line must begin.
struct TNameCase {
    const char* Name;
    // A link's name, nothing for the program's own path, or empty for no name at all.
    const char* StartedAs;
    const char* LineStart;
};

const TNameCase NameCases[] = {
    {"OwnName", nullptr, "triangle: "},
    {"NoName", "", "triangle: "}, // the executable's own name stands in
    {"NameWithAnEscapeSequence", "RED\x1B[31m", "Red\\x1B[31m: "},
};

class NoDisplay : public testing::TestWithParam<TNameCase> {};

} // namespace

TEST_P(NoDisplay, OneLineOnStandardErrorAndANonZeroExitCode) {
    const char* const StartedAs = GetParam().StartedAs;
    std::unique_ptr<TProgramLink> Link;
    std::vector<std::string> Command{ProgramPath()};
    if (StartedAs && *StartedAs) {
        Link = std::make_unique<TProgramLink>(ProgramPath(), StartedAs);
        Command = {Link->Path()};
    } else if (StartedAs) {
        Command = {"bash", "-c", "exec -a '' \"$0\"", ProgramPath()};
    }
    TProcess Program(Command, UnreachableDisplay());
    const auto Ended = Program.WaitForExit(WaitLimit);
    ASSERT_TRUE(Ended) << "the program still runs without a display";
    // Exited, so neither aborted nor dumped core.
    ASSERT_TRUE(WIFEXITED(*Ended)) << DescribeStatus(*Ended);
    EXPECT_NE(WEXITSTATUS(*Ended), 0);
    const std::string Errors = Program.Stderr();
    EXPECT_TRUE(Errors.size() > 1 && Errors.find('\n') == Errors.size() - 1)
        << "standard error is not one line:\n"
        << Errors;
    EXPECT_TRUE(Errors.starts_with(GetParam().LineStart)) << Errors;
}

INSTANTIATE_TEST_SUITE_P(, NoDisplay, testing::ValuesIn(NameCases), CaseName<TNameCase>);
