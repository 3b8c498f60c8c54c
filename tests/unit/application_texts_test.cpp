// SPDX-License-Identifier: MIT

#include "case_name.h"
#include "forms/application_texts.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

// Runs ExecutableStem, ErrorBoxText, Printable and PrintableInto over tables of given and expected
// texts. The fixture classes hold no state: INSTANTIATE_TEST_SUITE_P ties each to one table, and
// its TEST_P body runs once per entry, read through GetParam. A new case is therefore just a new
// table entry, whose name must be unique in its table.
class ExecutableStemOf : public testing::TestWithParam<TTextCase> {};

const TTextCase StemCases[] = {
    {"InstalledProgram", "/usr/bin/triangle", "triangle"},
    {"BareName", "triangle", "triangle"},
    {"WindowsExtensionCut", "/opt/Project1.exe", "Project1"},
    {"CutAtTheFirstDot", "./TRIANGLE.tar.gz", "TRIANGLE"},
    {"NothingBeforeTheDot", "/home/me/.hidden", ""},
    {"DotInADirectoryIsNoCut", "/a.b/Geo-Tool_2", "Geo-Tool_2"},
    {"NoFileName", "/usr/bin/", ""},
    {"NoPath", "", ""},
};

class ErrorBoxTextOf : public testing::TestWithParam<TTextCase> {};

// The last character decides: a full stop is added only if it sorts after '.' (0x2E). A space
// (0x20) and a dash (0x2D) sort before it, so those texts stay as they are, while '7' (0x37) gains
// one.
const TTextCase ErrorTextCases[] = {
    {"AfterAWord", "Floating point division by zero", "Floating point division by zero."},
    {"NotAfterAFullStop", "Done.", "Done."},
    // '?' sorts after '.'; the rule knows no other punctuation.
    {"AfterAQuestionMark", "Really?", "Really?."},
    {"NotAfterASpace", "Ends with a space ", "Ends with a space "},
    {"NotAfterADash", "Ends with a dash -", "Ends with a dash -"},
    {"AfterADigit", "Ends with a digit 7", "Ends with a digit 7."},
    {"NotAfterNothing", "", ""},
};

class PrintableTextOf : public testing::TestWithParam<TTextCase> {};

// Valid UTF-8 passes through, but a C1 control is escaped although it is well formed. Malformed
// sequences are escaped byte by byte, and the backslash too, so that a literal one cannot be taken
// for the start of an escape. The C1 input is split into two literals because a hex escape in C++
// would otherwise swallow the 2 that follows.
const TTextCase PrintableCases[] = {
    {"PlainText", "No protocol specified", "No protocol specified"},
    {"Utf8Stays", "GRÜN → grün", "GRÜN → grün"},
    {"AnEscapeSequenceAndABell", "red \x1b[31mtext\x07", "red \\x1B[31mtext\\x07"},
    {"LineBreaks", "two\nlines\r", "two\\x0Alines\\x0D"},
    {"TabAndDelete", "tab\tdel\x7f", "tab\\x09del\\x7F"},
    // The one-character escape sequence introducer.
    {"C1Control",
     "C1 \xc2\x9b"
     "2J",
     "C1 \\xC2\\x9B2J"},
    {"NotUtf8", "bad\xffNAME", "bad\\xFFNAME"},
    {"ASequenceCutShort", "cut \xe2\x86", "cut \\xE2\\x86"},
    {"AnOverlongSlash", "long \xc0\xaf", "long \\xC0\\xAF"},
    {"ASurrogate", "surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
    {"TheBackslashItself", "back\\slash", "back\\x5Cslash"},
    {"Nothing", "", ""},
};

// Printable's text in a buffer of Room bytes.
struct TBufferCase {
    const char* Name;
    const char* Given;
    // In bytes, with none set aside for a terminator: "tab", the four bytes of \x09 and "here"
    // make 11, which just fit in 11. With 6, the escape would end at byte 7, so it is left out
    // whole.
    size_t Room;
    const char* Expected;
};

class PrintableTextIn : public testing::TestWithParam<TBufferCase> {};

const TBufferCase BufferCases[] = {
    {"RoomToSpare", "tab\there", 32, "tab\\x09here"},
    {"JustRoom", "tab\there", 11, "tab\\x09here"},
    {"CutBeforeAnEscape", "tab\there", 6, "tab"},
    {"CutAfterAnEscape", "tab\there", 8, "tab\\x09h"},
    {"CutBeforeAUtf8Character", "grün", 3, "gr"},
    {"NoRoom", "tab", 0, ""},
};

} // namespace

TEST_P(ExecutableStemOf, IsTheFileNameCutAtItsFirstDot) {
    EXPECT_EQ(ExecutableStem(GetParam().Given), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(, ExecutableStemOf, testing::ValuesIn(StemCases), CaseName<TTextCase>);

TEST_P(ErrorBoxTextOf, GainsAFullStopAfterAWordOrAQuote) {
    EXPECT_EQ(ErrorBoxText(GetParam().Given), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(, ErrorBoxTextOf, testing::ValuesIn(ErrorTextCases), CaseName<TTextCase>);

TEST_P(PrintableTextOf, EscapesWhatATerminalWouldObey) {
    EXPECT_EQ(Printable(GetParam().Given), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(, PrintableTextOf, testing::ValuesIn(PrintableCases), CaseName<TTextCase>);

TEST_P(PrintableTextIn, HoldsWholeCharactersAndEscapesAsFarAsItReaches) {
    const TBufferCase& Case = GetParam();
    // Beyond the room given, the buffer must stay as it was.
    std::string Buffer(Case.Room + 8, '#');
    const size_t Length = PrintableInto(Case.Given, std::span(Buffer).first(Case.Room));
    EXPECT_EQ(Buffer.substr(0, Length), Case.Expected);
    // The eight bytes past Room are a guard zone: a write beyond the span would replace a '#'.
    EXPECT_EQ(Buffer.substr(Case.Room), std::string(8, '#'));
}

INSTANTIATE_TEST_SUITE_P(, PrintableTextIn, testing::ValuesIn(BufferCases), CaseName<TBufferCase>);
