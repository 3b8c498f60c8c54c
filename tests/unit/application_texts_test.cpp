// SPDX-License-Identifier: MIT

#include "forms/application_texts.h"

#include <gtest/gtest.h>

using namespace forms;

TEST(ApplicationTexts, TitleIsTheExecutablesNameCutAtItsFirstDot) {
    const struct {
        const char* Path;
        const char* Title;
    } Cases[] = {
        {"/usr/bin/triangle", "triangle"}, {"triangle", "triangle"},
        {"/opt/Project1.exe", "Project1"}, {"./TRIANGLE.tar.gz", "Triangle"},
        {"/home/me/.hidden", ""},          {"/a.b/Geo-Tool_2", "Geo-tool_2"},
        {"/usr/bin/ÆTHER.bin", "Æther"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(TitleFromExecutable(Case.Path), Case.Title) << Case.Path;
}

TEST(ApplicationTexts, ErrorTextGainsAFullStopAfterAWordOrAQuote) {
    const struct {
        const char* Message;
        const char* Shown;
    } Cases[] = {
        {"Floating point division by zero", "Floating point division by zero."},
        {"Done.", "Done."},
        {"Really?", "Really?."}, // '?' sorts after '.'; the rule knows no other punctuation
        {"Ends with a space ", "Ends with a space "},
        {"Ends with a dash -", "Ends with a dash -"},
        {"Ends with a digit 7", "Ends with a digit 7."},
        {"", ""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ErrorBoxText(Case.Message), Case.Shown) << Case.Message;
}
