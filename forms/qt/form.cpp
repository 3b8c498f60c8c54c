// SPDX-License-Identifier: MIT

#include "forms/form.h"

#include "description_properties.h"
#include "form_window.h"
#include "label_control.h"
#include "toolkit_colors.h"

#include <QLabel>

namespace forms {

namespace {

constexpr Qt::CursorShape ToolkitCursor(TCursor Cursor) {
    switch (Cursor) {
    case TCursor::crDefault:
        return Qt::ArrowCursor;
    case TCursor::crHandPoint:
        return Qt::PointingHandCursor;
    }
    return Qt::ArrowCursor;
}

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
    Name = Window.objectName().toStdString();
    // The caption names the window wherever it shows as an icon too: taskbars, window lists.
    Window.setWindowIconText(Window.windowTitle());
    const int Left = DescriptionInteger(Window, "Left");
    const int Top = DescriptionInteger(Window, "Top");
    Bounds = {Left, Top, Left + DescriptionInteger(Window, "Width"),
              Top + DescriptionInteger(Window, "Height")};
    WindowState = DescriptionConstant(Window, "WindowState", WindowStateFromName);
    Window.setCursor(ToolkitCursor(DescriptionConstant(Window, "Cursor", CursorFromName)));
    FormWindow->SetBackground(ToolkitColorOf(Window, "Color"));
    QPalette Palette = Window.palette();
    Palette.setColor(QPalette::WindowText, ToolkitColorOf(Window, "FontColor"));
    Window.setPalette(Palette);

    for (QLabel* Label : Window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        FormLabels.push_back(LabelOf(*Label));

    WireEvents(DescriptionString(Window, "OnCreate").toStdString(),
               DescriptionString(Window, "OnMouseDown").toStdString());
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
