// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>
#include <string>

// Names each row of a parameterised test by its Name, so that a failure says which row it was and
// --gtest_filter runs one alone.
template <typename TCase> std::string CaseName(const testing::TestParamInfo<TCase>& Info) {
    return Info.param.Name;
}

// A row of a table for a function from text to text: the text given and what it should become.
struct TTextCase {
    const char* Name;
    const char* Given;
    const char* Expected;
};
