// SPDX-License-Identifier: MIT

#include "application.h"
#include "form.h"

namespace forms {

template <class... TParameters>
THandler<TParameters...> TForm::WiredHandler(std::string_view Event,
                                             const std::string& HandlerName) const {
    auto Handler = Handlers.Find<TParameters...>(HandlerName);
    if (!Handler)
        throw EDescriptionError(Name, Event, "names no handler " + HandlerName);
    return Handler;
}

void TForm::WireEvents(const std::string& OnCreateName, const std::string& OnMouseDownName) {
    OnCreate = WiredHandler<TObject*>("OnCreate", OnCreateName);
    OnMouseDown = WiredHandler<TObject*, TMouseButton, TShiftState, int32_t, int32_t>(
        "OnMouseDown", OnMouseDownName);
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
