// SPDX-License-Identifier: MIT

// Before the X headers, whose macros (None, Status, Bool) would rename gtest's own.
#include <gtest/gtest.h>

// The driver, whose headers bring in Xlib.
#include "process.h"
#include "shared_desktop.h"
#include "wait.h"
#include "x_connection.h"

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

} // namespace

TEST(NoDisplay, OneLineOnStandardErrorAndANonZeroExitCode) {
    TProcess Program({ProgramPath()}, UnreachableDisplay());
    const auto Ended = Program.WaitForExit(WaitLimit);
    ASSERT_TRUE(Ended) << "the program still runs without a display";
    // Exited, so neither aborted nor dumped core.
    ASSERT_TRUE(WIFEXITED(*Ended)) << DescribeStatus(*Ended);
    EXPECT_NE(WEXITSTATUS(*Ended), 0);
    const std::string Errors = Program.Stderr();
    EXPECT_TRUE(Errors.size() > 1 && Errors.find('\n') == Errors.size() - 1)
        << "standard error is not one line:\n"
        << Errors;
}
