// SPDX-License-Identifier: MIT

#include "program_link.h"
#include "shared_desktop.h"
#include "triangle_test.h"

using namespace e2e;

namespace {

struct TTitleCase {
    const char* Name;
    const char* StartedAs;
    const char* Title;
};

const TTitleCase TitleCases[] = {
    {"UnicodeCapitals", "GRÜN", "Grün"},
    {"NotUtf8", "bad\xFFNAME", "bad\xEF\xBF\xBDname"}, // shown as U+FFFD
    // The name started under, not the one of the file the link leads to.
    {"DottedLink", "L.I.N.K", "L"},
};

// The program started through a link of another name.
class StartedUnderAnotherName : public TTriangleTest,
                                public testing::WithParamInterface<TTitleCase> {
protected:
    StartedUnderAnotherName() : Link(ProgramPath(), GetParam().StartedAs) {
        Command = {Link.Path()};
    }

    TProgramLink Link;
};

} // namespace

TEST_P(StartedUnderAnotherName, TheErrorBoxIsTitledFromThatName) {
    const Window Box = OpenErrorBox();
    ASSERT_NE(Box, None);
    EXPECT_EQ(Desktop.Title(Box), GetParam().Title);
}

INSTANTIATE_TEST_SUITE_P(, StartedUnderAnotherName, testing::ValuesIn(TitleCases),
                         CaseName<TTitleCase>);
