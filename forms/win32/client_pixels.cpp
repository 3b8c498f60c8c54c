// SPDX-License-Identifier: MIT

#include "client_pixels.h"

#include <algorithm>
#include <cstddef>

namespace forms {

TClientPixels::TClientPixels(const HWND& AWindow)
    : Window(AWindow), Memory(CreateCompatibleDC(nullptr)),
      MemoryOwnBitmap(GetCurrentObject(Memory, OBJ_BITMAP)) {}

TClientPixels::~TClientPixels() {
    SelectObject(Memory, MemoryOwnBitmap);
    if (Image)
        DeleteObject(Image);
    DeleteDC(Memory);
}

uint32_t* TClientPixels::Scanline(int32_t Y) {
    return Bits + ptrdiff_t{Y} * ImageWidth;
}

void TClientPixels::Changed(const TRect& Area) {
    const HDC Screen = GetDC(Window);
    BitBlt(Screen, Area.Left, Area.Top, Area.Right - Area.Left, Area.Bottom - Area.Top, Memory,
           Area.Left, Area.Top, SRCCOPY);
    ReleaseDC(Window, Screen);
    // Copied now rather than batched: the figure shows at once, and the copy is done before the
    // canvas writes the next one into the image.
    GdiFlush();
}

void TClientPixels::Resize(int32_t Width, int32_t Height) {
    Width = std::min(Width, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    Height = std::min(Height, GetSystemMetrics(SM_CYVIRTUALSCREEN));
    if (Width == ImageWidth && Height == ImageHeight)
        return;
    SelectObject(Memory, MemoryOwnBitmap);
    if (Image)
        DeleteObject(Image);
    Image = nullptr;
    Bits = nullptr;
    ImageWidth = ImageHeight = 0;
    if (Width <= 0 || Height <= 0)
        return;

    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = Width;
    Info.bmiHeader.biHeight = -Height; // top-down: row 0 first, as the canvas counts
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    void* Pixels = nullptr;
    Image = CreateDIBSection(Memory, &Info, DIB_RGB_COLORS, &Pixels, nullptr, 0);
    // Without memory for it the canvas draws nothing, until a size that fits.
    if (!Image)
        return;
    SelectObject(Memory, Image);
    Bits = static_cast<uint32_t*>(Pixels);
    ImageWidth = Width;
    ImageHeight = Height;
}

void TClientPixels::Erase(HRGN Area, COLORREF Color) {
    SetDCBrushColor(Memory, Color);
    FillRgn(Memory, Area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    // Filled before the canvas writes into the image again.
    GdiFlush();
}

} // namespace forms
