// SPDX-License-Identifier: MIT

#include "case_name.h"
#include "forms/described_window.h"

// The stylesheet names the window after the form, as uic does.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_Unit1.h"
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct TPropertyCase {
    const char* Name;
    const char* Value;
};

class Unit1Property : public testing::TestWithParam<TPropertyCase> {
protected:
    void SetUp() override { Ui::Form1().setupUi(&Window); }
    TDescribedWindow Window;
};

// What the window reads of window/Unit1.ui, as the stylesheet passes it on.
const TPropertyCase PropertyCases[] = {
    {"windowTitle", "Triangle"},
    {"Left", "295"},
    {"Top", "218"},
    {"Width", "696"},
    {"Height", "480"},
    {"WindowState", "wsMaximized"},
    {"Cursor", "crHandPoint"},
    {"Color", "clBtnFace"},
    {"OnCreate", "FormCreate"},
    {"OnMouseDown", "FormMouseDown"},
};

} // namespace

TEST_P(Unit1Property, IsPassedOnAsTheDescriptionWritesIt) {
    EXPECT_EQ(Window.DescribedName(), "Form1");
    EXPECT_EQ(Window.String(GetParam().Name), GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(, Unit1Property, testing::ValuesIn(PropertyCases),
                         CaseName<TPropertyCase>);

namespace {

struct TLabelCase {
    const char* Name;
    size_t Index;
    TRect Bounds;
    bool Visible;
};

class Unit1Label : public testing::TestWithParam<TLabelCase> {};

const TLabelCase LabelCases[] = {
    {"Label1", 0, {8, 8, 238, 21}, false},   {"Label2", 1, {256, 8, 480, 21}, false},
    {"Label3", 2, {8, 32, 86, 45}, false},   {"Label4", 3, {256, 32, 334, 45}, false},
    {"Label5", 4, {104, 32, 109, 45}, true}, {"Label6", 5, {352, 32, 357, 45}, true},
};

} // namespace

// A label's bounds as presses tell them: its corners are its own while it is visible, the
// pixels just beyond them never.
TEST_P(Unit1Label, TakesThePressesInsideItsBoundsWhenVisible) {
    TDescribedWindow Window;
    Ui::Form1().setupUi(&Window);
    ASSERT_EQ(Window.DescribedLabels().size(), std::size(LabelCases));
    const TLabel& Label = Window.DescribedLabels()[GetParam().Index];
    const TRect& Bounds = GetParam().Bounds;
    EXPECT_EQ(Label.Takes(Bounds.Left, Bounds.Top), GetParam().Visible);
    EXPECT_EQ(Label.Takes(Bounds.Right - 1, Bounds.Bottom - 1), GetParam().Visible);
    EXPECT_FALSE(Label.Takes(Bounds.Left - 1, Bounds.Top));
    EXPECT_FALSE(Label.Takes(Bounds.Left, Bounds.Top - 1));
    EXPECT_FALSE(Label.Takes(Bounds.Right, Bounds.Bottom - 1));
    EXPECT_FALSE(Label.Takes(Bounds.Right - 1, Bounds.Bottom));
}

INSTANTIATE_TEST_SUITE_P(, Unit1Label, testing::ValuesIn(LabelCases), CaseName<TLabelCase>);
