// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>
#include <string>

// Names each row of a parameterised test by its Name, so that a failure says which row it was and
// --gtest_filter runs one alone.
template <typename TCase> std::string CaseName(const testing::TestParamInfo<TCase>& Info) {
    return Info.param.Name;
}
