// SPDX-License-Identifier: MIT

#include "form_window.h"

#include "system_colors.h"
#include "wide_text.h"

#include <system_error>
#include <windowsx.h>

namespace forms {

namespace {

constexpr wchar_t ClassName[] = L"TFormWindow";

const wchar_t* SystemCursor(TCursor Cursor) {
    switch (Cursor) {
    case TCursor::crDefault:
        return IDC_ARROW;
    case TCursor::crHandPoint:
        return IDC_HAND;
    }
    return IDC_ARROW;
}

int ShowCommand(TWindowState State) {
    switch (State) {
    case TWindowState::wsNormal:
        return SW_SHOWNORMAL;
    case TWindowState::wsMinimized:
        return SW_SHOWMINIMIZED;
    case TWindowState::wsMaximized:
        return SW_SHOWMAXIMIZED;
    }
    return SW_SHOWNORMAL;
}

TShiftState ShiftStateOf(WPARAM Keys, bool Double) {
    return TShiftState::Held({.Shift = (Keys & MK_SHIFT) != 0,
                              .Alt = GetKeyState(VK_MENU) < 0,
                              .Ctrl = (Keys & MK_CONTROL) != 0,
                              .Left = (Keys & MK_LBUTTON) != 0,
                              .Right = (Keys & MK_RBUTTON) != 0,
                              .Middle = (Keys & MK_MBUTTON) != 0,
                              .Double = Double});
}

// The program's own icon: the first among its resources, as the shell shows it for the file.
// None if it has none, and the system shows its own. A name is good only while it is enumerated.
HICON ProgramIcon() {
    HICON Icon = nullptr;
    EnumResourceNamesW(
        GetModuleHandleW(nullptr), RT_GROUP_ICON,
        [](HMODULE Program, LPCWSTR, LPWSTR Name, LONG_PTR First) -> BOOL {
            *reinterpret_cast<HICON*>(First) = LoadIconW(Program, Name);
            return FALSE;
        },
        reinterpret_cast<LONG_PTR>(&Icon));
    return Icon;
}

} // namespace

TFormWindowClass::TFormWindowClass() {
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    // A second press of a double click comes as a message of its own. Any change of size
    // repaints the whole window, which erases its figures, as the window system's repaints do.
    Class.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    Class.lpfnWndProc = TWin32FormWindow::Procedure;
    Class.hInstance = GetModuleHandleW(nullptr);
    // The system picks the title bar's smaller picture from the same icon.
    Class.hIcon = ProgramIcon();
    Class.lpszClassName = ClassName;
    if (!RegisterClassExW(&Class))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "RegisterClassExW");
}

TFormWindowClass::~TFormWindowClass() {
    UnregisterClassW(ClassName, GetModuleHandleW(nullptr));
}

std::unique_ptr<TFormWindow> MakeFormWindow(TForm& Owner) {
    return std::make_unique<TWin32FormWindow>(Owner);
}

const TWin32FormWindow& WindowOf(const TForm& Form) {
    return static_cast<const TWin32FormWindow&>(Form.Window());
}

TWin32FormWindow::TWin32FormWindow(TForm& AOwner) : TDescribedFormWindow(AOwner) {}

TWin32FormWindow::~TWin32FormWindow() {
    if (Window)
        DestroyWindow(Window);
}

void TWin32FormWindow::SetUp(const TWindowDesign& Design) {
    Cursor = LoadCursorW(nullptr, SystemCursor(Design.Cursor));
    Background = Design.Color;
    const TRect& Bounds = Design.Bounds;
    if (!CreateWindowExW(0, ClassName, Utf16(Design.Caption).c_str(), WS_OVERLAPPEDWINDOW,
                         Bounds.Left, Bounds.Top, Bounds.Right - Bounds.Left,
                         Bounds.Bottom - Bounds.Top, nullptr, nullptr, GetModuleHandleW(nullptr),
                         this))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "CreateWindowExW");
}

void TWin32FormWindow::Show(TWindowState State) {
    // The placement's normal position is the bounds the window was made with, in the system's
    // own coordinates of the work area.
    WINDOWPLACEMENT Placement{};
    Placement.length = sizeof Placement;
    GetWindowPlacement(Window, &Placement);
    Placement.showCmd = static_cast<UINT>(ShowCommand(State));
    SetWindowPlacement(Window, &Placement);
}

void TWin32FormWindow::Repaint() {
    InvalidateRect(Window, nullptr, TRUE);
    UpdateWindow(Window);
}

LRESULT CALLBACK TWin32FormWindow::Procedure(HWND Window, UINT Message, WPARAM WParam,
                                             LPARAM LParam) noexcept {
    // Among the window's first messages, WM_NCCREATE brings its form window, which answers every
    // message from then on.
    if (Message == WM_NCCREATE) {
        auto* const Created = static_cast<TWin32FormWindow*>(
            reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
        Created->Window = Window;
        SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Created));
    }
    auto* const Self =
        reinterpret_cast<TWin32FormWindow*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    return Self ? Self->Answer(Message, WParam, LParam)
                : DefWindowProcW(Window, Message, WParam, LParam);
}

LRESULT TWin32FormWindow::Answer(UINT Message, WPARAM WParam, LPARAM LParam) {
    switch (Message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE:
        if (WParam != SIZE_MINIMIZED)
            Pixels.Resize(LOWORD(LParam), HIWORD(LParam));
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(LParam) != HTCLIENT)
            break;
        SetCursor(Cursor);
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        Press(TMouseButton::mbLeft, Message == WM_LBUTTONDBLCLK, WParam, LParam);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        Press(TMouseButton::mbRight, Message == WM_RBUTTONDBLCLK, WParam, LParam);
        return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        Press(TMouseButton::mbMiddle, Message == WM_MBUTTONDBLCLK, WParam, LParam);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        Window = nullptr;
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

// Wherever the system repaints, the figures there are lost: the background goes there, on the
// screen and in the image the figures are drawn into alike.
void TWin32FormWindow::Paint() {
    const COLORREF Color = SystemColor(Background);
    const HRGN Lost = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(Window, Lost, FALSE);
    Pixels.Erase(Lost, Color);
    DeleteObject(Lost);
    PAINTSTRUCT Painting;
    const HDC Screen = BeginPaint(Window, &Painting);
    SetDCBrushColor(Screen, Color);
    FillRect(Screen, &Painting.rcPaint, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    EndPaint(Window, &Painting);
}

void TWin32FormWindow::Press(TMouseButton Button, bool Double, WPARAM Keys, LPARAM At) {
    // The system hands out a press before a repaint it was asked for earlier; the repaint goes
    // first here, as it came first, so that it does not erase what the press draws.
    UpdateWindow(Window);
    MouseDown(Button, ShiftStateOf(Keys, Double), GET_X_LPARAM(At), GET_Y_LPARAM(At));
}

} // namespace forms
