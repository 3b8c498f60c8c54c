// SPDX-License-Identifier: MIT

#include "form.h"

#include "application.h"
#include "description.h"
#include "form_window.h"
#include "label.h"
#include "toolkit_colors.h"

#include <QLabel>
#include <utility>

namespace forms {

namespace {

// The value a description names in the property, from the names the library knows for it.
template <class TValue, size_t Count>
TValue NamedValue(const QObject& Object, const char* Property,
                  const std::pair<const char*, TValue> (&Names)[Count]) {
    const QString Name = DescriptionString(Object, Property);
    for (const auto& [Known, Value] : Names)
        if (Name == QLatin1String(Known))
            return Value;
    throw EDescriptionError(Object, Property, "names nothing known: " + Name);
}

constexpr std::pair<const char*, Qt::CursorShape> Cursors[] = {
    {"crDefault", Qt::ArrowCursor},
    {"crHandPoint", Qt::PointingHandCursor},
};

constexpr std::pair<const char*, TWindowState> WindowStates[] = {
    {"wsNormal", TWindowState::wsNormal},
    {"wsMinimized", TWindowState::wsMinimized},
    {"wsMaximized", TWindowState::wsMaximized},
};

} // namespace

TForm::TForm() : FormWindow(std::make_unique<TFormWindow>(*this)) {}

TForm::~TForm() = default;

TCanvas& TForm::Canvas() {
    return FormWindow->Canvas();
}

void TForm::Repaint() {
    FormWindow->repaint();
}

QWidget& TForm::Window() const {
    return *FormWindow;
}

void TForm::ApplyDescription() {
    QWidget& Window = *FormWindow;
    setObjectName(Window.objectName());
    // The caption names the window wherever it shows as an icon too: taskbars, window lists.
    Window.setWindowIconText(Window.windowTitle());
    Bounds = QRect(DescriptionInteger(Window, "Left"), DescriptionInteger(Window, "Top"),
                   DescriptionInteger(Window, "Width"), DescriptionInteger(Window, "Height"));
    WindowState = NamedValue(Window, "WindowState", WindowStates);
    Window.setCursor(NamedValue(Window, "Cursor", Cursors));
    FormWindow->SetBackground(ToolkitColorOf(Window, "Color"));
    QPalette Palette = Window.palette();
    Palette.setColor(QPalette::WindowText, ToolkitColorOf(Window, "FontColor"));
    Window.setPalette(Palette);

    for (QLabel* Label : Window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        FormLabels.emplace_back(*Label);

    OnCreate = HandlerIndex("OnCreate", "(forms::TObject*)");
    OnMouseDown = HandlerIndex(
        "OnMouseDown", "(forms::TObject*,forms::TMouseButton,forms::TShiftState,int32_t,int32_t)");
}

int TForm::HandlerIndex(const char* Event, const char* Parameters) const {
    const QString Name = DescriptionString(*FormWindow, Event);
    const QByteArray Signature = QMetaObject::normalizedSignature((Name + Parameters).toUtf8());
    const int Index = metaObject()->indexOfMethod(Signature);
    if (Index < 0)
        throw EDescriptionError(*FormWindow, Event, "names no handler " + QString(Signature));
    return Index;
}

void TForm::DoCreate() {
    TObject* Sender = this;
    void* Arguments[] = {nullptr, &Sender};
    Dispatch(OnCreate, Arguments);
}

void TForm::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    TObject* Sender = this;
    void* Arguments[] = {nullptr, &Sender, &Button, &Shift, &X, &Y};
    Dispatch(OnMouseDown, Arguments);
}

// Through this object's own meta-call, so that an error raised in a handler unwinds through our
// code only, to here, where it is reported; it never reaches the toolkit's event loop.
void TForm::Dispatch(int Handler, void** Arguments) {
    try {
        qt_metacall(QMetaObject::InvokeMetaMethod, Handler, Arguments);
    } catch (const std::exception& Error) {
        Application->ShowException(Error);
    }
}

void TForm::Show() {
    FormWindow->ApplyRestoredBounds();
    switch (WindowState) {
    case TWindowState::wsNormal:
        FormWindow->show();
        break;
    case TWindowState::wsMinimized:
        FormWindow->showMinimized();
        break;
    case TWindowState::wsMaximized:
        FormWindow->showMaximized();
        break;
    }
}

} // namespace forms
