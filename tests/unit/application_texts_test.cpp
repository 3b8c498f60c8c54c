// SPDX-License-Identifier: MIT

#include "forms/application_texts.h"

#include <gtest/gtest.h>

using namespace forms;

TEST(ApplicationTexts, TheTitleIsMadeFromTheExecutablesNameCutAtItsFirstDot) {
    const struct {
        const char* Path;
        const char* Stem;
    } Cases[] = {
        {"/usr/bin/triangle", "triangle"},
        {"triangle", "triangle"},
        {"/opt/Project1.exe", "Project1"},
        {"./TRIANGLE.tar.gz", "TRIANGLE"},
        {"/home/me/.hidden", ""},
        {"/a.b/Geo-Tool_2", "Geo-Tool_2"},
        {"/usr/bin/", ""},
        {"", ""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ExecutableStem(Case.Path), Case.Stem) << Case.Path;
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

TEST(ApplicationTexts, PrintableTextEscapesWhatATerminalWouldObey) {
    const struct {
        const char* Text;
        const char* Shown;
    } Cases[] = {
        {"No protocol specified", "No protocol specified"},
        {"GRÜN → grün", "GRÜN → grün"},                     // UTF-8 stays
        {"red \x1b[31mtext\x07", "red \\x1B[31mtext\\x07"}, // an escape sequence and a bell
        {"two\nlines\r", "two\\x0Alines\\x0D"},
        {"tab\tdel\x7f", "tab\\x09del\\x7F"},
        {"C1 \xc2\x9b"
         "2J",
         "C1 \\xC2\\x9B2J"},                  // the one-character escape sequence introducer
        {"bad\xffNAME", "bad\\xFFNAME"},      // not UTF-8
        {"cut \xe2\x86", "cut \\xE2\\x86"},   // a sequence cut short
        {"long \xc0\xaf", "long \\xC0\\xAF"}, // an overlong '/'
        {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
        {"back\\slash", "back\\x5Cslash"},
        {"", ""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Printable(Case.Text), Case.Shown) << Case.Shown;
}
