// SPDX-License-Identifier: MIT

#pragma once

#include "client_pixels.h"
#include "forms/canvas.h"
#include "forms/description.h"
#include "forms/events.h"
#include "native_window.h"

#include <string_view>
#include <windows.h>

namespace forms {

class TForm;

// The system's window class of every form's window, registered while this lives.
class TFormWindowClass {
public:
    TFormWindowClass();
    ~TFormWindowClass();
    TFormWindowClass(const TFormWindowClass&) = delete;
    TFormWindowClass& operator=(const TFormWindowClass&) = delete;
};

// The system's window behind a form: its background, its figures drawn by its canvas, and its
// presses handed to the form as client-area pixels. Destroying it ends the message loop.
class TFormWindow final : public TNativeWindow {
public:
    explicit TFormWindow(TForm& AOwner);
    ~TFormWindow();
    TFormWindow(const TFormWindow&) = delete;
    TFormWindow& operator=(const TFormWindow&) = delete;

    static const TFormWindow& Of(const TForm& Form);

    // Makes the window, not yet shown, with its outer bounds, frame included, when not maximised.
    void Create(std::string_view Caption, const TRect& Bounds, TCursor ACursor, TColor ABackground);
    // Shows it in State; its bounds stay those it returns to when restored.
    void Show(TWindowState State);
    // Erases everything drawn and returns once the window shows its background again.
    void Repaint();
    TCanvas& Canvas() { return FigureCanvas; }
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

    TForm& Owner;
    HWND Window = nullptr;
    HCURSOR Cursor = nullptr;
    TColor Background = clBtnFace;
    TClientPixels Pixels{Window};
    TCanvas FigureCanvas{Pixels};
};

} // namespace forms
