// SPDX-License-Identifier: MIT

#include "Unit1.h"
#include "case_name.h"
#include "construction/construction_state.h"
#include "forms/application.h"
#include "forms/label.h"
#include "forms/qt/form_window.h"

#include <QLabel>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using construction::ConstructionState;
using namespace forms;

namespace {

// The main window, created once for all the suites here, as the program creates it.
class MainForm : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // GoogleTest calls this once for each suite built on MainForm, the label and press suites
        // too; only the first call finds Form1 null and creates the window, so later suites reuse
        // it.
        if (Form1 != nullptr)
            return;
        ConstructionState = {};
        ConstructionState.PressCount = 3; // OnCreate must reset it
        Application->CreateForm(Form1);
        // Kept aside because SetUp zeroes the count before each test, which would hide whether
        // creation reset the 3.
        PressCountAfterCreation = ConstructionState.PressCount;
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(*Form1).windowHandle()));
    }
    // Makes each test's first press the first of a cycle; the record's other fields keep what
    // earlier tests left.
    void SetUp() override { ConstructionState.PressCount = 0; }

    // Starts at -1, so that a 0 here must come from the record read after creation.
    static inline int32_t PressCountAfterCreation = -1;

    // Sends the press to the native window, not to the form's widget, so that Qt itself finds the
    // child under the point and a visible label can keep it.
    static void Press(int X, int Y) {
        QWindow* const Handle = WindowOf(*Form1).windowHandle();
        QTest::mousePress(Handle, Qt::LeftButton, Qt::NoModifier, QPoint(X, Y));
        QTest::mouseRelease(Handle, Qt::LeftButton, Qt::NoModifier, QPoint(X, Y));
    }
};

} // namespace

TEST_F(MainForm, IsBuiltFromItsDescription) {
    QWidget& Window = WindowOf(*Form1);
    EXPECT_EQ(Window.windowTitle(), "Triangle");
    // The window is maximized, so the bounds it would return to are checked: right edge 295 + 696
    // = 991, bottom edge 218 + 480 = 698.
    EXPECT_EQ(Form1->RestoredBounds(), (TRect{295, 218, 295 + 696, 218 + 480}));
    EXPECT_EQ(Form1->InitialState(), TWindowState::wsMaximized);
    EXPECT_TRUE(Window.isMaximized());
    EXPECT_EQ(Window.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Window.font().family(), "MS Sans Serif");
    EXPECT_EQ(Window.font().pointSize(), 8);
    EXPECT_EQ(Window.palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(Form1->Labels().size(), 6u);

    // The background is the desktop's button face, wherever the toolkit paints.
    const QImage Shown = Window.grab().toImage();
    // The point (105, 35) lies in Label5, which is visible but has no caption, so the background
    // must show there too.
    const QColor ButtonFace = QApplication::palette().color(QPalette::Button);
    for (const QPoint At : {QPoint(0, 0), QPoint(300, 200), QPoint(105, 35)})
        EXPECT_EQ(Shown.pixelColor(At), ButtonFace) << At.x() << "," << At.y();
}

namespace {

struct TLabelCase {
    const char* Name;
    QRect Bounds;
    const char* Caption;
    QColor Color;
    bool Visible;
};

class MainFormLabel : public MainForm, public testing::WithParamInterface<TLabelCase> {};

const TLabelCase LabelCases[] = {
    {"Label1", {8, 8, 230, 13}, "Красная линия - высота треугольника", Qt::red, false},
    {"Label2", {256, 8, 224, 13}, "Синяя линия - медиана треугольника", Qt::blue, false},
    {"Label3", {8, 32, 78, 13}, "Длина равна", Qt::red, false},
    {"Label4", {256, 32, 78, 13}, "Длина равна", Qt::blue, false},
    {"Label5", {104, 32, 5, 13}, "", Qt::red, true},
    {"Label6", {352, 32, 5, 13}, "", Qt::blue, true},
};

} // namespace

TEST_P(MainFormLabel, IsBuiltFromTheDescription) {
    const TLabelCase& Label = GetParam();
    const auto* Control = WindowOf(*Form1).findChild<QLabel*>(Label.Name);
    ASSERT_NE(Control, nullptr);
    EXPECT_EQ(Control->geometry(), Label.Bounds);
    EXPECT_EQ(Control->text(), QString::fromUtf8(Label.Caption));
    EXPECT_EQ(Control->palette().color(QPalette::WindowText), Label.Color);
    // Qt calls a child visible only while its window is shown, which SetUpTestSuite has seen to.
    EXPECT_EQ(Control->isVisible(), Label.Visible);
    EXPECT_EQ(Control->font().family(), "MS Sans Serif");
    EXPECT_EQ(Control->font().pointSize(), 8);
    EXPECT_TRUE(Control->font().bold());
    EXPECT_EQ(Control->cursor().shape(), Qt::PointingHandCursor);
}

INSTANTIATE_TEST_SUITE_P(, MainFormLabel, testing::ValuesIn(LabelCases), CaseName<TLabelCase>);

TEST_F(MainForm, CreationStartsTheCycleAndPressesReachIt) {
    EXPECT_EQ(PressCountAfterCreation, 0);
    Press(200, 210);
    EXPECT_EQ(ConstructionState.PressCount, 1);
    EXPECT_EQ(ConstructionState.X1, 200);
    EXPECT_EQ(ConstructionState.Y1, 210);
}

namespace {

struct TPressCase {
    const char* Name;
    int X, Y;
    bool Counts;
};

class MainFormPress : public MainForm, public testing::WithParamInterface<TPressCase> {};

// Label5 is 5 x 13 pixels and spans x 104 to 108 and y 32 to 44, so (108, 44) is its last pixel
// and x = 109 the first outside. Label1's area holds (100, 10), but a hidden widget takes no
// press.
const TPressCase PressCases[] = {
    {"InsideLabel5AtItsTopLeft", 104, 32, false},
    {"InsideLabel5AtItsBottomRight", 108, 44, false},
    {"InsideLabel6", 354, 40, false},
    {"JustRightOfLabel5", 109, 40, true},
    {"JustBelowLabel6", 352, 45, true},
    {"OnHiddenLabel1", 100, 10, true},
};

} // namespace

TEST_P(MainFormPress, CountsUnlessAVisibleLabelKeepsIt) {
    Press(GetParam().X, GetParam().Y);
    EXPECT_EQ(ConstructionState.PressCount, GetParam().Counts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(, MainFormPress, testing::ValuesIn(PressCases), CaseName<TPressCase>);
