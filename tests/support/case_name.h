// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

// Declared in the unnamed namespace, where the test files declare their rows, so that GoogleTest
// finds PrintTo by argument-dependent lookup for every row of every file that includes this.
namespace {

// A row of a parameterised table: anything with a Name.
template <typename TCase>
concept NamedCase = requires(const TCase& Case) {
    std::string_view(Case.Name);
};

// Names each row of a parameterised test by its Name, so that a failure says which row it was and
// --gtest_filter runs one alone.
template <NamedCase TCase> std::string CaseName(const testing::TestParamInfo<TCase>& Info) {
    return std::string(Info.param.Name);
}

// Names each row of a table made of tables (testing::Combine) by the names of its rows in each,
// joined by "_". An object, not a function template: a macro's argument could not name the
// template's arguments, whose commas would split it.
constexpr auto CombinedCaseName =
    []<NamedCase... TCases>(const testing::TestParamInfo<std::tuple<TCases...>>& Info) {
    std::string Name;
    std::apply(
        [&](const TCases&... Rows) {
            (Name.append(Name.empty() ? "" : "_").append(Rows.Name), ...);
        },
        Info.param);
    return Name;
};

// Prints a row as its Name wherever GoogleTest shows a parameter (--gtest_list_tests, a failure),
// in place of the row's raw bytes, whose pointers change from build to build.
template <NamedCase TCase> void PrintTo(const TCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// A row of a table for a function from text to text: the text given and what it should become.
struct TTextCase {
    const char* Name;
    const char* Given;
    const char* Expected;
};

} // namespace
