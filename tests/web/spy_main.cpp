// SPDX-License-Identifier: MIT

// The page of a form that keeps what its press handler receives, for the browser suite to read:
// window.Presses, made as the form is created, one [Button, Shift, X, Y] each, Button and Shift as
// the names of TMouseButton's and TShiftStateElement's values. It shows what the backend makes of
// the browser's events.

#include "forms/application.h"
#include "forms/described_window.h"
#include "forms/form.h"

#include <emscripten.h>
#include <string>
#include <utility>

using namespace forms;

// The page's record of the presses.
EM_JS(void, SpyStart, (), { window.Presses = []; });
EM_JS(void, SpyKeep, (const char* Button, const char* Shift, int32_t X, int32_t Y), {
    window.Presses.push([ UTF8ToString(Button), UTF8ToString(Shift), X, Y ]);
});

namespace {

struct TSpyDescription {
    void setupUi(TDescribedWindow* Window) const {
        Window->SetName("Spy");
        for (const auto& [Property, Value] : {std::pair{"windowTitle", "Spy"},
                                              {"Left", "0"},
                                              {"Top", "0"},
                                              {"Width", "640"},
                                              {"Height", "480"},
                                              {"WindowState", "wsMaximized"},
                                              {"Cursor", "crDefault"},
                                              {"Color", "clBtnFace"},
                                              {"FontColor", "clWindowText"},
                                              {"OnCreate", "SpyCreate"},
                                              {"OnMouseDown", "SpyMouseDown"}})
            Window->SetProperty(Property, Value);
    }
};

std::string ButtonName(TMouseButton Button) {
    switch (Button) {
    case TMouseButton::mbLeft:
        return "mbLeft";
    case TMouseButton::mbRight:
        return "mbRight";
    case TMouseButton::mbMiddle:
        return "mbMiddle";
    }
    return "?";
}

// The elements Shift holds, comma-separated, in TShiftStateElement's order.
std::string ShiftNames(TShiftState Shift) {
    using enum TShiftStateElement;
    std::string Names;
    for (const auto& [Element, Name] : {std::pair{ssShift, "ssShift"},
                                        {ssAlt, "ssAlt"},
                                        {ssCtrl, "ssCtrl"},
                                        {ssLeft, "ssLeft"},
                                        {ssRight, "ssRight"},
                                        {ssMiddle, "ssMiddle"},
                                        {ssDouble, "ssDouble"}})
        if (Shift.Contains(Element))
            Names += (Names.empty() ? "" : ",") + std::string(Name);
    return Names;
}

class TSpyForm : public TForm {
public:
    TSpyForm() {
        Publish("SpyCreate", &TSpyForm::SpyCreate);
        Publish("SpyMouseDown", &TSpyForm::SpyMouseDown);
        LoadDescription(Description);
    }

    void SpyCreate(TObject*) { SpyStart(); }
    void SpyMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
        SpyKeep(ButtonName(Button).c_str(), ShiftNames(Shift).c_str(), X, Y);
    }

private:
    TSpyDescription Description;
};

TSpyForm* Spy = nullptr;

} // namespace

int main(int argc, char* argv[]) {
    TApplication Page(argc, argv);
    Page.CreateForm(Spy);
    return Page.Run();
}
