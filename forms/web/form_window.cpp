// SPDX-License-Identifier: MIT

#include "form_window.h"

#include "page.h"

namespace forms {

namespace {

// The page's colour for ours, 0x00RRGGBB: the system colours are those the Linux build shows with
// the toolkit's own palette.
TColor PageColor(TColor Color) {
    switch (Color) {
    case clBtnFace:
        return 0xEFEFEF;
    case clWindowText:
        return 0x000000;
    default:
        // The mask drops the top byte, so 0xFF123456 becomes 0x123456.
        return Color & 0xFFFFFF;
    }
}

std::optional<TMouseButton> MouseButtonOf(int32_t Button) {
    switch (Button) {
    case 0:
        return TMouseButton::mbLeft;
    case 1:
        return TMouseButton::mbMiddle;
    case 2:
        return TMouseButton::mbRight;
    default:
        // Any other button number gives nothing, and Press then drops the press.
        return std::nullopt;
    }
}

// The keys as page.js gives them, a bit each.
TShiftState ShiftStateOf(int32_t Keys) {
    // The shift binds tighter than the mask: Keys of 12 has bits 2 and 3 set, so Ctrl and Left are
    // held.
    const auto Held = [Keys](int Bit) { return (Keys >> Bit & 1) != 0; };
    return TShiftState::Held({.Shift = Held(0),
                              .Alt = Held(1),
                              .Ctrl = Held(2),
                              .Left = Held(3),
                              .Right = Held(4),
                              .Middle = Held(5),
                              .Double = Held(6)});
}

} // namespace

std::unique_ptr<TFormWindow> MakeFormWindow(TForm& Owner) {
    return std::make_unique<TWebFormWindow>(Owner);
}

void TWebFormWindow::SetUp(const TWindowDesign& Design) {
    // Kept already converted, since Fit and Repaint pass it on as it is; until this runs it is 0,
    // black.
    Background = PageColor(Design.Color);
    PageSetUp(Design.Caption.c_str(), Background, Design.Cursor == TCursor::crHandPoint);
}

void TWebFormWindow::Show(TWindowState) {
    // Sizes the image before presses are listened for, so that a figure drawn on a press has rows
    // to go to.
    Fit();
    PageListen(this, Press);
    PageWatch(this, [](void* Window) { static_cast<TWebFormWindow*>(Window)->Fit(); });
}

void TWebFormWindow::Repaint() {
    Pixels.Erase(Background);
}

void TWebFormWindow::Press(void* Window, int32_t Button, int32_t Keys, int32_t X, int32_t Y) {
    if (const auto Pressed = MouseButtonOf(Button))
        static_cast<TWebFormWindow*>(Window)->MouseDown(*Pressed, ShiftStateOf(Keys), X, Y);
}

void TWebFormWindow::Fit() {
    int32_t Width = 0, Height = 0;
    PageFit(&Width, &Height);
    // Resize erases even at an unchanged size, so figures drawn earlier are gone after each call.
    Pixels.Resize(Width, Height, Background);
}

} // namespace forms
