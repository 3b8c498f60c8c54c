// SPDX-License-Identifier: MIT

#pragma once

#include "client_pixels.h"
#include "forms/canvas.h"
#include "forms/described_form_window.h"

#include <windows.h>

namespace forms {

// The system's window class of every form's window, registered while this lives.
class TFormWindowClass {
public:
    TFormWindowClass();
    ~TFormWindowClass();
    TFormWindowClass(const TFormWindowClass&) = delete;
    TFormWindowClass& operator=(const TFormWindowClass&) = delete;
};

// The system's window behind a form, set up by the header that described_window.xsl made of its
// description: its background, its figures drawn by its canvas, and its presses handed to the form
// as client-area pixels. Destroying it ends the message loop.
class TWin32FormWindow final : public TDescribedFormWindow {
public:
    explicit TWin32FormWindow(TForm& AOwner);
    ~TWin32FormWindow() override;

    // Makes the window, not yet shown.
    void SetUp(const TWindowDesign& Design) override;
    // Shows it in State; its bounds stay those it returns to when restored.
    void Show(TWindowState State) override;
    TCanvas& Canvas() override { return FigureCanvas; }
    void Repaint() override;

    HWND Handle() const { return Window; }

private:
    friend class TFormWindowClass;
    // Nothing thrown may unwind through the system's frames, which call this: an error of a
    // handler is reported where the form raises the event, anything else ends the program here.
    static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam,
                                      LPARAM LParam) noexcept;
    LRESULT Answer(UINT Message, WPARAM WParam, LPARAM LParam);
    void Paint();
    void Press(TMouseButton Button, bool Double, WPARAM Keys, LPARAM At);

    HWND Window = nullptr;
    HCURSOR Cursor = nullptr;
    TColor Background = clBtnFace;
    TClientPixels Pixels{Window};
    TCanvas FigureCanvas{Pixels};
};

// The system's window of a form.
const TWin32FormWindow& WindowOf(const TForm& Form);

} // namespace forms
