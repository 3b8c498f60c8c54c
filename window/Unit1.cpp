// SPDX-License-Identifier: MIT

#include "Unit1.h"

#include "construction/press_sequence.h"

// uic names the widget after the form, as the global Form1 is named.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_Unit1.h"
#pragma GCC diagnostic pop

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    Publish("FormCreate", &TForm1::FormCreate);
    Publish("FormMouseDown", &TForm1::FormMouseDown);
    Ui::Form1 Description;
    LoadDescription(Description);
}

void TForm1::FormCreate(forms::TObject* Sender) {
    construction::FormCreate(Sender);
}

void TForm1::FormMouseDown(forms::TObject* Sender, forms::TMouseButton Button,
                           forms::TShiftState Shift, int32_t X, int32_t Y) {
    construction::FormMouseDown(*this, Sender, Button, Shift, X, Y);
}
