// SPDX-License-Identifier: MIT

#include "case_name.h"
#include "forms/application.h"
#include "forms/form.h"
#include "forms/qt/form_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace forms;

namespace {

// A description written in code: the properties a form needs, and handler names to resolve.
struct TSpyDescription {
    const char* OnMouseDown = "SpyMouseDown";
    void setupUi(QWidget* Window) const {
        Window->setObjectName("Spy");
        Window->setProperty("Left", 10);
        Window->setProperty("Top", 20);
        Window->setProperty("Width", 300);
        Window->setProperty("Height", 200);
        Window->setProperty("WindowState", "wsNormal");
        Window->setProperty("Cursor", "crDefault");
        Window->setProperty("Color", "clBtnFace");
        Window->setProperty("FontColor", "clWindowText");
        Window->setProperty("OnCreate", "SpyCreate");
        Window->setProperty("OnMouseDown", OnMouseDown);
    }
};

struct TPress {
    TObject* Sender;
    TMouseButton Button;
    TShiftState Shift;
    int32_t X, Y;
};

// Records what its handlers receive; a press at x = 13 raises an error.
class TSpyForm : public TForm {
public:
    explicit TSpyForm(TSpyDescription Description = {}) {
        Publish("SpyCreate", &TSpyForm::SpyCreate);
        Publish("SpyMouseDown", &TSpyForm::SpyMouseDown);
        // Of the name the description may wrongly give OnMouseDown, taking other parameters.
        Publish("SpyPress", &TSpyForm::SpyPress);
        LoadDescription(Description);
    }

    void SpyCreate(TObject* Sender) { Created.push_back(Sender); }
    void SpyPress(TObject* Sender, int32_t X, int32_t Y) { SpyMouseDown(Sender, {}, {}, X, Y); }
    void SpyMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X,
                      int32_t Y) {
        Presses.push_back({Sender, Button, Shift, X, Y});
        if (X == 13)
            throw std::runtime_error("Floating point division by zero");
    }

    std::vector<TObject*> Created;
    std::vector<TPress> Presses;
};

class FormDispatch : public testing::Test {
protected:
    void SetUp() override {
        Form.DoCreate();
        Form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Handle()));
    }
    QWindow* Handle() const { return WindowOf(Form).windowHandle(); }

    TSpyForm Form;
};

} // namespace

TEST_F(FormDispatch, OnCreateReachesItsHandlerWithTheFormAsSender) {
    ASSERT_EQ(Form.Created.size(), 1u);
    EXPECT_EQ(Form.Created[0], static_cast<TObject*>(&Form));
}

namespace {

struct TExpectedPress {
    TMouseButton Button;
    TShiftState Shift;
    int32_t X, Y;
};

struct TClickCase {
    const char* Name;
    Qt::MouseButton Button;
    Qt::KeyboardModifiers Modifiers;
    QPoint At;
    bool Double;
    std::vector<TExpectedPress> Presses;
};

class FormDispatchPress : public FormDispatch, public testing::WithParamInterface<TClickCase> {};

using enum TShiftStateElement;

const TClickCase ClickCases[] = {
    {"Left",
     Qt::LeftButton,
     Qt::NoModifier,
     {40, 50},
     false,
     {{TMouseButton::mbLeft, {ssLeft}, 40, 50}}},
    {"RightWithShiftAndCtrl",
     Qt::RightButton,
     Qt::ShiftModifier | Qt::ControlModifier,
     {41, 51},
     false,
     {{TMouseButton::mbRight, {ssShift, ssCtrl, ssRight}, 41, 51}}},
    // QTest takes (0, 0) for "the window's centre".
    {"MiddleWithAltOnTheLeftEdge",
     Qt::MiddleButton,
     Qt::AltModifier,
     {0, 1},
     false,
     {{TMouseButton::mbMiddle, {ssAlt, ssMiddle}, 0, 1}}},
    // Two presses, the second marked as the double click's.
    {"DoubleClickInTheBottomRightCorner",
     Qt::LeftButton,
     Qt::NoModifier,
     {299, 199},
     true,
     {{TMouseButton::mbLeft, {ssLeft}, 299, 199},
      {TMouseButton::mbLeft, {ssLeft, ssDouble}, 299, 199}}},
};

} // namespace

TEST_P(FormDispatchPress, ReachesItsHandlerWithTheFormAsSender) {
    const TClickCase& Click = GetParam();
    if (Click.Double) {
        QTest::mouseDClick(Handle(), Click.Button, Click.Modifiers, Click.At);
    } else {
        QTest::mousePress(Handle(), Click.Button, Click.Modifiers, Click.At);
        QTest::mouseRelease(Handle(), Click.Button, Click.Modifiers, Click.At);
    }
    ASSERT_EQ(Form.Presses.size(), Click.Presses.size());
    for (size_t Index = 0; Index < Click.Presses.size(); ++Index) {
        const TPress& Press = Form.Presses[Index];
        const TExpectedPress& Expected = Click.Presses[Index];
        EXPECT_EQ(Press.Sender, static_cast<TObject*>(&Form)) << Index;
        EXPECT_EQ(Press.Button, Expected.Button) << Index;
        EXPECT_EQ(Press.Shift, Expected.Shift) << Index;
        EXPECT_EQ(Press.X, Expected.X) << Index;
        EXPECT_EQ(Press.Y, Expected.Y) << Index;
    }
}

INSTANTIATE_TEST_SUITE_P(, FormDispatchPress, testing::ValuesIn(ClickCases), CaseName<TClickCase>);

TEST_F(FormDispatch, AnErrorIsReportedInAModalBoxThatSwallowsPresses) {
    QString Text, Caption;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    Qt::WindowModality Modality = Qt::NonModal;
    size_t PressesWhileOpen = 0;
    QTimer::singleShot(0, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        Text = Box->text();
        Caption = Box->windowTitle();
        Icon = Box->icon();
        Buttons = Box->standardButtons();
        Modality = Box->windowModality();
        QTest::mousePress(Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QTest::mouseRelease(Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        PressesWhileOpen = Form.Presses.size();
        QTest::keyClick(Box, Qt::Key_Return);
    });
    QTest::mousePress(Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(13, 5));

    EXPECT_EQ(Text, "Floating point division by zero.");
    EXPECT_EQ(Caption, QString::fromStdString(Application->Title()));
    EXPECT_EQ(Caption, "form_tests");
    EXPECT_EQ(Icon, QMessageBox::Critical);
    EXPECT_EQ(Buttons, QMessageBox::Ok);
    EXPECT_EQ(Modality, Qt::ApplicationModal);
    EXPECT_EQ(PressesWhileOpen, 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QCoreApplication::processEvents();
    EXPECT_EQ(Form.Presses.size(), 1u) << "a press made while the box was open arrived late";
    QTest::mouseRelease(Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(13, 5));
    QTest::mousePress(Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 71));
    // Released, so that no later test finds the button held.
    QTest::mouseRelease(Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(70, 71));
    ASSERT_EQ(Form.Presses.size(), 2u);
    EXPECT_EQ(Form.Presses[1].X, 70);
}

// Another client, or a window manager that allows it, may make the window far larger than any
// screen; what can never be seen is never drawn, and so never takes memory.
TEST_F(FormDispatch, TheCanvasReachesNoFurtherThanTheScreens) {
    TQtFormWindow& Window = WindowOf(Form);
    const QSize Screens = Window.screen()->virtualSize();
    Window.resize(Screens * 3);
    QCoreApplication::processEvents();
    ASSERT_EQ(Window.size(), Screens * 3);
    TPixelSurface& Figures = Window.Figures();
    EXPECT_EQ(QSize(Figures.Width(), Figures.Height()), Screens);
    // Clipped where the screens end, and drawn up to there.
    const int32_t Last = std::min(Screens.width(), Screens.height()) - 1;
    Form.Canvas().MoveTo(0, 0);
    Form.Canvas().LineTo(3 * Last, 3 * Last);
    EXPECT_EQ(Figures.Scanline(Last)[Last], 0xFF000000u);
}

namespace {

struct TMisnamedHandlerCase {
    const char* Name;
    const char* OnMouseDown;
};

class FormDescriptionHandler : public testing::TestWithParam<TMisnamedHandlerCase> {};

const TMisnamedHandlerCase MisnamedHandlerCases[] = {
    {"NotPublished", "NoSuchHandler"},
    {"PublishedWithOtherParameters", "SpyPress"},
};

} // namespace

TEST_P(FormDescriptionHandler, NamingOneTheFormDoesNotHaveIsAnError) {
    TSpyDescription Description;
    Description.OnMouseDown = GetParam().OnMouseDown;
    try {
        TSpyForm Form(Description);
        FAIL() << "the form was built";
    } catch (const EDescriptionError& Error) {
        EXPECT_EQ(Error.what(),
                  std::string("Spy.OnMouseDown names no handler ") + GetParam().OnMouseDown);
    }
}

INSTANTIATE_TEST_SUITE_P(, FormDescriptionHandler, testing::ValuesIn(MisnamedHandlerCases),
                         CaseName<TMisnamedHandlerCase>);
