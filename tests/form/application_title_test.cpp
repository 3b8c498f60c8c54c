// SPDX-License-Identifier: MIT

#include "case_name.h"
#include "forms/qt/application_title.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

class ApplicationTitle : public testing::TestWithParam<TTextCase> {};

const TTextCase TitleCases[] = {
    {"InstalledProgram", "/usr/bin/triangle", "triangle"},
    {"CutAtTheFirstDot", "./TRIANGLE.tar.gz", "Triangle"},
    {"DotInADirectoryIsNoCut", "/a.b/Geo-Tool_2", "Geo-tool_2"},
    {"BeyondAscii", "GRÜN", "Grün"},
    {"AFirstCharacterOfTwoBytesStays", "/usr/bin/ÆTHER.bin", "Æther"},
    {"Greek", "ΣΟΦΙΑ", "Σοφια"},
    {"AFirstCharacterBeyondTheFirst65536", "𝐀BC", "𝐀bc"},
    {"AByteNotUtf8BecomesTheReplacementCharacter", "bad\xFFNAME", "bad\xEF\xBF\xBDname"},
    {"NothingBeforeTheDot", "/home/me/.hidden", ""},
};

} // namespace

TEST_P(ApplicationTitle, IsTheStemWithEveryCharacterAfterTheFirstInLowerCase) {
    EXPECT_EQ(TitleFromExecutable(GetParam().Given), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(, ApplicationTitle, testing::ValuesIn(TitleCases), CaseName<TTextCase>);
