// SPDX-License-Identifier: MIT

#include "case_name.h"
#include "forms/described_window.h"

#include <gtest/gtest.h>

using namespace forms;

// How a form description is read, whichever backend's window holds its properties.
namespace {

// Gives TDescribedWindow a property as text and checks how it is read back: a missing or
// unreadable value must raise EDescriptionError with a message that names the window and the
// property. Each bad case carries its own reader function, so one test body covers numbers and
// cursor names alike.
struct TBadPropertyCase {
    const char* Name;
    const char* Property;
    const char* Value; // null: left out
    void (*Read)(const TDescribedWindow& Window, const char* Property);
    const char* Error;
};

void ReadInteger(const TDescribedWindow& Window, const char* Property) {
    Window.Integer(Property);
}

void ReadCursor(const TDescribedWindow& Window, const char* Property) {
    Window.Constant(Property, CursorFromName);
}

class BadDescription : public testing::TestWithParam<TBadPropertyCase> {};

// A null value leaves the property unset, while an empty one is set but holds no digits, and the
// two give different messages. 4294967296 is 2^32, which would become 0 if it were cut to 32 bits
// instead of refused.
const TBadPropertyCase BadPropertyCases[] = {
    {"Missing", "Left", nullptr, ReadInteger, "Spy.Left is missing"},
    {"NotANumber", "Left", "29x", ReadInteger, "Spy.Left is not a number"},
    {"NoNumberAtAll", "Left", "", ReadInteger, "Spy.Left is not a number"},
    {"BeyondThirtyTwoBits", "Left", "4294967296", ReadInteger, "Spy.Left is not a number"},
    {"AnUnknownCursor", "Cursor", "crCross", ReadCursor, "Spy.Cursor names nothing known: crCross"},
};

} // namespace

TEST_P(BadDescription, IsAnErrorThatNamesTheObjectAndTheProperty) {
    const TBadPropertyCase& Case = GetParam();
    TDescribedWindow Window;
    Window.SetName("Spy");
    if (Case.Value)
        Window.SetProperty(Case.Property, Case.Value);
    try {
        Case.Read(Window, Case.Property);
        FAIL() << "no error";
    } catch (const EDescriptionError& Error) {
        EXPECT_STREQ(Error.what(), Case.Error);
    }
}

INSTANTIATE_TEST_SUITE_P(, BadDescription, testing::ValuesIn(BadPropertyCases),
                         CaseName<TBadPropertyCase>);

TEST(DescriptionInteger, TakesANegativeNumber) {
    TDescribedWindow Window;
    Window.SetProperty("Left", "-8");
    EXPECT_EQ(Window.Integer("Left"), -8);
}
