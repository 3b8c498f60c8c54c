// SPDX-License-Identifier: MIT

// The Win32 floor: the least a Windows program does to show Triangle's window and answer its
// presses. One plain window with Triangle's restored bounds, shown maximised, whose class paints
// the system's button face; each press of the left, right or middle button draws a dot of
// Triangle's size there, straight onto the screen, and every fourth repaints the window, which
// erases them, as Triangle's fourth press does. Whatever else the system repaints is erased too.
#include <windows.h>
#include <windowsx.h>

namespace {

// Form1's bounds when not maximised, as window/Unit1.ui gives them.
constexpr int Left = 295, Top = 218, Width = 696, Height = 480;

unsigned Presses = 0;

void Press(HWND Window, LPARAM At) {
    if (++Presses % 4 == 0) {
        InvalidateRect(Window, nullptr, TRUE);
        UpdateWindow(Window);
        return;
    }
    const HDC Screen = GetDC(Window);
    SelectObject(Screen, GetStockObject(BLACK_PEN));
    SelectObject(Screen, GetStockObject(BLACK_BRUSH));
    const int X = GET_X_LPARAM(At), Y = GET_Y_LPARAM(At);
    Ellipse(Screen, X - 3, Y - 3, X + 3, Y + 3);
    ReleaseDC(Window, Screen);
}

LRESULT CALLBACK Answer(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    switch (Message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        Press(Window, LParam);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(Window, Message, WParam, LParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
    WNDCLASS Class{};
    Class.lpfnWndProc = Answer;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    Class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    Class.lpszClassName = L"Win32Floor";
    if (!RegisterClass(&Class))
        return 1;
    const HWND Window = CreateWindow(Class.lpszClassName, L"Win32 floor", WS_OVERLAPPEDWINDOW, Left,
                                     Top, Width, Height, nullptr, nullptr, Instance, nullptr);
    if (!Window)
        return 1;
    ShowWindow(Window, SW_SHOWMAXIMIZED);
    MSG Message;
    while (GetMessage(&Message, nullptr, 0, 0) > 0)
        DispatchMessage(&Message);
    return static_cast<int>(Message.wParam);
}
