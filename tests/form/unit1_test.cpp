// SPDX-License-Identifier: MIT

#include "Unit1.h"
#include "construction/construction_state.h"
#include "forms/application.h"
#include "forms/label.h"

#include <QLabel>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using construction::ConstructionState;
using namespace forms;

namespace {

class MainForm : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ConstructionState = {};
        ConstructionState.PressCount = 3; // OnCreate must reset it
        Application->CreateForm(Form1);
        PressCountAfterCreation = ConstructionState.PressCount;
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Window().windowHandle()));
    }
    void SetUp() override { ConstructionState.PressCount = 0; }

    static inline int32_t PressCountAfterCreation = -1;

    static void Press(int X, int Y) {
        QWindow* const Handle = Form1->Window().windowHandle();
        QTest::mousePress(Handle, Qt::LeftButton, Qt::NoModifier, QPoint(X, Y));
        QTest::mouseRelease(Handle, Qt::LeftButton, Qt::NoModifier, QPoint(X, Y));
    }
};

} // namespace

TEST_F(MainForm, IsBuiltFromItsDescription) {
    QWidget& Window = Form1->Window();
    EXPECT_EQ(Window.windowTitle(), "Triangle");
    EXPECT_EQ(Form1->RestoredBounds(), QRect(295, 218, 696, 480));
    EXPECT_EQ(Form1->InitialState(), TWindowState::wsMaximized);
    EXPECT_TRUE(Window.isMaximized());
    EXPECT_EQ(Window.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Window.font().family(), "MS Sans Serif");
    EXPECT_EQ(Window.font().pointSize(), 8);
    EXPECT_EQ(Window.palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(Window.property("PixelsPerInch").toInt(), 96);
    EXPECT_EQ(Window.property("TextHeight").toInt(), 13);

    // The background is the desktop's button face, wherever the toolkit paints.
    const QImage Shown = Window.grab().toImage();
    const QColor ButtonFace = QApplication::palette().color(QPalette::Button);
    for (const QPoint At : {QPoint(0, 0), QPoint(300, 200), QPoint(105, 35)})
        EXPECT_EQ(Shown.pixelColor(At), ButtonFace) << At.x() << "," << At.y();
}

TEST_F(MainForm, HoldsItsSixLabels) {
    const struct {
        const char* Name;
        QRect Bounds;
        const char* Caption;
        QColor Color;
        bool Visible;
    } Expected[] = {
        {"Label1", {8, 8, 230, 13}, "Красная линия - высота треугольника", Qt::red, false},
        {"Label2", {256, 8, 224, 13}, "Синяя линия - медиана треугольника", Qt::blue, false},
        {"Label3", {8, 32, 78, 13}, "Длина равна", Qt::red, false},
        {"Label4", {256, 32, 78, 13}, "Длина равна", Qt::blue, false},
        {"Label5", {104, 32, 5, 13}, "", Qt::red, true},
        {"Label6", {352, 32, 5, 13}, "", Qt::blue, true},
    };
    ASSERT_EQ(Form1->Labels().size(), std::size(Expected));
    for (const auto& Label : Expected) {
        const auto* Control = Form1->Window().findChild<QLabel*>(Label.Name);
        ASSERT_NE(Control, nullptr) << Label.Name;
        EXPECT_EQ(Control->geometry(), Label.Bounds) << Label.Name;
        EXPECT_EQ(Control->text(), QString::fromUtf8(Label.Caption)) << Label.Name;
        EXPECT_EQ(Control->palette().color(QPalette::WindowText), Label.Color) << Label.Name;
        EXPECT_EQ(Control->isVisible(), Label.Visible) << Label.Name;
        EXPECT_EQ(Control->font().family(), "MS Sans Serif") << Label.Name;
        EXPECT_EQ(Control->font().pointSize(), 8) << Label.Name;
        EXPECT_TRUE(Control->font().bold()) << Label.Name;
        EXPECT_EQ(Control->cursor().shape(), Qt::PointingHandCursor) << Label.Name;
    }
}

TEST_F(MainForm, CreationStartsTheCycleAndPressesReachIt) {
    EXPECT_EQ(PressCountAfterCreation, 0);
    Press(200, 210);
    EXPECT_EQ(ConstructionState.PressCount, 1);
    EXPECT_EQ(ConstructionState.X1, 200);
    EXPECT_EQ(ConstructionState.Y1, 210);
}

TEST_F(MainForm, VisibleLabelsKeepTheirPressesHiddenOnesDoNot) {
    const struct {
        const char* Where;
        int X, Y;
        int Count;
    } Presses[] = {
        {"inside Label5", 104, 32, 0},     {"inside Label5", 108, 44, 0},
        {"inside Label6", 354, 40, 0},     {"just right of Label5", 109, 40, 1},
        {"just below Label6", 352, 45, 2}, {"on hidden Label1", 100, 10, 3},
    };
    for (const auto& P : Presses) {
        Press(P.X, P.Y);
        EXPECT_EQ(ConstructionState.PressCount, P.Count) << P.Where;
    }
}
