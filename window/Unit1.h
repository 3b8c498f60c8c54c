// SPDX-License-Identifier: MIT

#pragma once

#include "forms/form.h"

#include <cstdint>

// The main window: its controls come from Unit1.ui, which names its handlers.
class TForm1 : public forms::TForm {
public:
    TForm1();

    void FormCreate(forms::TObject* Sender);
    void FormMouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift,
                       int32_t X, int32_t Y);
};

extern TForm1* Form1;
