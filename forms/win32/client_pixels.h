// SPDX-License-Identifier: MIT

#pragma once

#include "forms/pixel_surface.h"

#include <windows.h>

namespace forms {

// The pixels of a window's client area as the canvas draws them: an image that holds what the
// window shows, background and figures alike, from which each figure is copied to the window as
// soon as it is drawn. The image is a 32-bit top-down DIB section, whose pixel (X, Y) is the
// little-endian word at row Y, column X: 0x00RRGGBB with blue in the lowest byte, the very layout
// of the canvas's 0xFFRRGGBB words, whose top byte the system ignores. Copied one to one
// (SRCCOPY, no stretching, no palette) onto a true-colour screen, the window shows exactly the
// canvas's pixels.
class TClientPixels final : public TPixelSurface {
public:
    explicit TClientPixels(const HWND& AWindow);
    ~TClientPixels();
    TClientPixels(const TClientPixels&) = delete;
    TClientPixels& operator=(const TClientPixels&) = delete;

    int32_t Width() const override { return ImageWidth; }
    int32_t Height() const override { return ImageHeight; }
    uint32_t* Scanline(int32_t Y) override;
    void Changed(const TRect& Area) override;

    // An image for a client area of that size, no larger than the screens reach; its pixels are
    // set by the repaint of the whole window that follows a change of size.
    void Resize(int32_t Width, int32_t Height);
    // The window shows Color in Area again: so does the image.
    void Erase(HRGN Area, COLORREF Color);

private:
    const HWND& Window;
    HDC Memory;
    HGDIOBJ MemoryOwnBitmap; // put back before ours goes
    HBITMAP Image = nullptr;
    uint32_t* Bits = nullptr;
    int32_t ImageWidth = 0;
    int32_t ImageHeight = 0;
};

} // namespace forms
