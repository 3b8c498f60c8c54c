// SPDX-License-Identifier: MIT

#include "case_name.h"
#include "forms/win32/application_title.h"
#include "forms/win32/wide_text.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

class ApplicationTitle : public testing::TestWithParam<TTextCase> {};

// Paths as the system gives the program's own, here in UTF-8.
const TTextCase TitleCases[] = {
    {"InstalledProgram", "C:\\Program Files\\Triangle\\triangle.exe", "triangle"},
    {"CutAtTheFirstDot", "Z:\\tmp\\TRIANGLE.tar.exe", "Triangle"},
    {"DotInADirectoryIsNoCut", "C:\\a.b\\Geo-Tool_2", "Geo-tool_2"},
    {"ForwardSlashesToo", "C:/Users/me/PROJECT1.EXE", "Project1"},
    {"LongPathPrefix", "\\\\?\\C:\\Very\\Long\\GRÜN.exe", "Grün"},
    {"AFirstCharacterOfTwoBytesStays", "C:\\ÆTHER.exe", "Æther"},
    {"Greek", "C:\\ΣΟΦΙΑ.exe", "Σοφια"},
    {"AFirstCharacterBeyondTheFirst65536", "C:\\𝐀BC.exe", "𝐀bc"},
    {"NothingBeforeTheDot", "C:\\Users\\me\\.hidden.exe", ""},
};

} // namespace

TEST_P(ApplicationTitle, IsTheStemWithEveryCharacterAfterTheFirstInLowerCase) {
    EXPECT_EQ(TitleFromModulePath(Utf16(GetParam().Given)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(, ApplicationTitle, testing::ValuesIn(TitleCases), CaseName<TTextCase>);
