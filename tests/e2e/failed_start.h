// SPDX-License-Identifier: MIT

#pragma once

// Before the X headers, whose macros (None, Status, Bool) would rename gtest's own.
#include "process.h"
#include "wait.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace e2e {

// Waits for a start that must fail: the program ends by itself with exit code 1 and one line on
// standard error that holds Words.
inline void ExpectTheStartFails(TProcess& Program, const std::string& Words) {
    const auto Ended = Program.WaitForExit(WaitLimit);
    ASSERT_TRUE(Ended) << "the program still runs";
    EXPECT_TRUE(WIFEXITED(*Ended) && WEXITSTATUS(*Ended) == 1) << DescribeStatus(*Ended);
    const std::string Errors = Program.Stderr();
    EXPECT_EQ(Errors.find('\n'), Errors.size() - 1) << "standard error is not one line:\n"
                                                    << Errors;
    EXPECT_NE(Errors.find(Words), std::string::npos) << Errors;
}

} // namespace e2e
