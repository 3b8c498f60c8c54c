// SPDX-License-Identifier: MIT

#pragma once

#include "forms/form.h"

#include <cstdint>

// The main window: its controls come from Unit1.ui, its handlers are named there.
class TForm1 : public forms::TForm {
    Q_OBJECT

public:
    TForm1();

    Q_INVOKABLE void FormCreate(forms::TObject* Sender);
    Q_INVOKABLE void FormMouseDown(forms::TObject* Sender, forms::TMouseButton Button,
                                   forms::TShiftState Shift, int32_t X, int32_t Y);
};

extern TForm1* Form1;
