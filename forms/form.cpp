// SPDX-License-Identifier: MIT

#include "forms/form.h"

#include "form_window.h"
#include "forms/application.h"

namespace forms {

TForm::TForm() : FormWindow(MakeFormWindow(*this)) {}

TForm::~TForm() = default;

TCanvas& TForm::Canvas() {
    return FormWindow->Canvas();
}

void TForm::Repaint() {
    FormWindow->Repaint();
}

void TForm::LoadDescription(const std::any& SetupUi) {
    TFormWindow& Window = *FormWindow;
    Window.Build(SetupUi);
    const int32_t Left = Window.Integer("Left");
    const int32_t Top = Window.Integer("Top");
    Bounds = {Left, Top, Left + Window.Integer("Width"), Top + Window.Integer("Height")};
    WindowState = Window.Constant("WindowState", WindowStateFromName);
    Window.SetUp({.Caption = Window.String("windowTitle"),
                  .Bounds = Bounds,
                  .Cursor = Window.Constant("Cursor", CursorFromName),
                  .Color = Window.Constant("Color", ColorFromName),
                  .FontColor = Window.Constant("FontColor", ColorFromName)});
    FormLabels = Window.Labels();
    OnCreate = WiredHandler<TObject*>("OnCreate", Window.String("OnCreate"));
    OnMouseDown = WiredHandler<TObject*, TMouseButton, TShiftState, int32_t, int32_t>(
        "OnMouseDown", Window.String("OnMouseDown"));
}

void TForm::Show() {
    FormWindow->Show(WindowState);
}

template <class... TParameters>
THandler<TParameters...> TForm::WiredHandler(std::string_view Event,
                                             const std::string& HandlerName) const {
    auto Handler = Handlers.Find<TParameters...>(HandlerName);
    if (!Handler)
        throw EDescriptionError(FormWindow->DescribedName(), Event,
                                "names no handler " + HandlerName);
    return Handler;
}

void TForm::DoCreate() {
    Raise(OnCreate, this);
}

void TForm::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
    for (const TLabel& Label : FormLabels)
        if (Label.Takes(X, Y))
            return;
    Raise(OnMouseDown, this, Button, Shift, X, Y);
}

// An error raised in a handler unwinds through our code only, to here, where it is reported; it
// never reaches the window system's own dispatch.
template <class... TArguments>
void TForm::Raise(const THandler<TArguments...>& Handler,
                  std::type_identity_t<TArguments>... Arguments) {
    try {
        Handler(Arguments...);
    } catch (const std::exception& Error) {
        Application->ShowException(Error);
    }
}

} // namespace forms
