// SPDX-License-Identifier: MIT

#include "screen.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <memory>
#include <stdexcept>

namespace e2e {

namespace {

// Reads pixels of the root window with XGetImage, and the pointer's image and serial number
// through XFIXES. The constructor throws unless the server has XFIXES and a 24-bit 0xRRGGBB
// screen, which lets Grab copy pixel values without converting channels. Pixel is a Grab of a one
// by one area. Changes of the pointer arrive as events after WatchCursor has been called, and
// CursorsShown drains them from the connection's queue.
struct TDestroyImage {
    void operator()(XImage* Image) const { XDestroyImage(Image); }
};

} // namespace

TScreen::TScreen(const TXConnection& AConnection) : Connection(AConnection) {
    int ErrorBase = 0;
    if (!XFixesQueryExtension(Connection.Get(), &FixesEventBase, &ErrorBase))
        throw std::runtime_error("the X server has no XFIXES extension");
    const Visual* const Format = DefaultVisual(Connection.Get(), DefaultScreen(Connection.Get()));
    if (DefaultDepth(Connection.Get(), DefaultScreen(Connection.Get())) != 24 ||
        Format->red_mask != 0xFF0000 || Format->green_mask != 0xFF00 || Format->blue_mask != 0xFF)
        throw std::runtime_error("the screen is not 24-bit 0xRRGGBB: its colours are not exact");
}

int32_t TScreen::Width() const {
    return DisplayWidth(Connection.Get(), DefaultScreen(Connection.Get()));
}

int32_t TScreen::Height() const {
    return DisplayHeight(Connection.Get(), DefaultScreen(Connection.Get()));
}

forms::TBitmap TScreen::Grab(const forms::TRect& Area) const {
    // Right and Bottom lie just outside the area: {10, 20, 14, 23} is 4 pixels wide and 3 high.
    const int32_t AreaWidth = Area.Right - Area.Left;
    const int32_t AreaHeight = Area.Bottom - Area.Top;
    // The area must lie within the screen, or the server answers with an error and there is no
    // image.
    const std::unique_ptr<XImage, TDestroyImage> Image(XGetImage(
        Connection.Get(), Connection.Root(), Area.Left, Area.Top, static_cast<unsigned>(AreaWidth),
        static_cast<unsigned>(AreaHeight), AllPlanes, ZPixmap));
    if (!Image)
        throw std::runtime_error("cannot read the screen's pixels");
    forms::TBitmap Pixels(AreaWidth, AreaHeight, 0);
    for (int32_t Y = 0; Y < AreaHeight; ++Y) {
        uint32_t* const Row = Pixels.Scanline(Y);
        for (int32_t X = 0; X < AreaWidth; ++X) {
            const unsigned long Pixel = XGetPixel(Image.get(), X, Y);
            // The top byte carries no colour at this depth, so it is cleared and set to opaque:
            // 0x123456 becomes 0xFF123456.
            Row[X] = 0xFF000000u | static_cast<uint32_t>(Pixel & 0xFFFFFFu);
        }
    }
    return Pixels;
}

forms::TColor TScreen::Pixel(int32_t X, int32_t Y) const {
    return Grab({X, Y, X + 1, Y + 1}).Pixel(0, 0);
}

TCursorImage TScreen::Cursor() const {
    XFixesCursorImage* const Image = XFixesGetCursorImage(Connection.Get());
    if (Image == nullptr)
        throw std::runtime_error("cannot read the pointer's image");
    TCursorImage Result{Image->width, Image->height, Image->xhot, Image->yhot, {}};
    const size_t Count = size_t{Image->width} * size_t{Image->height};
    // XFIXES hands over each 32-bit pixel in an unsigned long, which is 64 bits wide on 64-bit
    // Linux, so the pixels are narrowed one by one instead of copied as a block.
    for (size_t Index = 0; Index < Count; ++Index)
        Result.Pixels.push_back(static_cast<uint32_t>(Image->pixels[Index]));
    XFree(Image);
    return Result;
}

void TScreen::WatchCursor() {
    XFixesSelectCursorInput(Connection.Get(), Connection.Root(), XFixesDisplayCursorNotifyMask);
    // Once this returns the server has handled the selection, so a change made afterwards by
    // another client is reported.
    XSync(Connection.Get(), False);
}

std::vector<unsigned long> TScreen::CursorsShown() {
    // Brings the events the server has sent so far into the queue; False keeps them there. The
    // loop below does not wait, so it would otherwise miss those still on their way.
    XSync(Connection.Get(), False);
    std::vector<unsigned long> Serials;
    XEvent Event;
    // Takes only pointer events, oldest first, and leaves other types queued. With no change since
    // the last call the result is empty.
    while (XCheckTypedEvent(Connection.Get(), FixesEventBase + XFixesCursorNotify, &Event))
        Serials.push_back(reinterpret_cast<const XFixesCursorNotifyEvent&>(Event).cursor_serial);
    return Serials;
}

unsigned long TScreen::CursorSerial() const {
    XFixesCursorImage* const Image = XFixesGetCursorImage(Connection.Get());
    if (Image == nullptr)
        throw std::runtime_error("cannot read the pointer's image");
    const unsigned long Serial = Image->cursor_serial;
    XFree(Image);
    return Serial;
}

} // namespace e2e
