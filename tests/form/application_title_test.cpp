// SPDX-License-Identifier: MIT

#include "forms/application_title.h"

#include <gtest/gtest.h>

using namespace forms;

TEST(ApplicationTitle, IsTheStemWithEveryCharacterAfterTheFirstInLowerCase) {
    const struct {
        const char* Path;
        const char* Title;
    } Cases[] = {
        {"/usr/bin/triangle", "triangle"},
        {"./TRIANGLE.tar.gz", "Triangle"},
        {"/a.b/Geo-Tool_2", "Geo-tool_2"},
        {"GRÜN", "Grün"},                // beyond ASCII
        {"/usr/bin/ÆTHER.bin", "Æther"}, // a first character of two bytes stays
        {"ΣΟΦΙΑ", "Σοφια"},
        {"𝐀BC", "𝐀bc"},                         // and one beyond the first 65536
        {"bad\xFFNAME", "bad\xEF\xBF\xBDname"}, // a byte that is not UTF-8 becomes U+FFFD
        {"/home/me/.hidden", ""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(TitleFromExecutable(Case.Path), Case.Title) << Case.Path;
}
