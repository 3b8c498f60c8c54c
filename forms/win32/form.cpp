// SPDX-License-Identifier: MIT

#include "forms/form.h"

#include "description_properties.h"
#include "form_window.h"

namespace forms {

TForm::TForm() : FormWindow(std::make_unique<TFormWindow>(*this)) {}

TForm::~TForm() = default;

TCanvas& TForm::Canvas() {
    return FormWindow->Canvas();
}

void TForm::Repaint() {
    FormWindow->Repaint();
}

TNativeWindow& TForm::Window() const {
    return *FormWindow;
}

void TForm::ApplyDescription() {
    const TNativeWindow& Window = *FormWindow;
    Name = Window.DescribedName();
    const int32_t Left = DescriptionInteger(Window, "Left");
    const int32_t Top = DescriptionInteger(Window, "Top");
    Bounds = {Left, Top, Left + DescriptionInteger(Window, "Width"),
              Top + DescriptionInteger(Window, "Height")};
    WindowState = DescriptionConstant(Window, "WindowState", WindowStateFromName);
    FormLabels = Window.DescribedLabels();
    FormWindow->Create(DescriptionString(Window, "windowTitle"), Bounds,
                       DescriptionConstant(Window, "Cursor", CursorFromName),
                       DescriptionConstant(Window, "Color", ColorFromName));
    WireEvents(DescriptionString(Window, "OnCreate"), DescriptionString(Window, "OnMouseDown"));
}

void TForm::Show() {
    FormWindow->Show(WindowState);
}

} // namespace forms
